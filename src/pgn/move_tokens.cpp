#include "pgn/move_tokens.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "program/termination.h"
#include "text/text_utils.h"

namespace zorvex {

namespace {

enum class SplitState { MoveNumber, WhiteMove, BlackMove };

// Copies the text into `out` (room for length + 1) with a move number at a
// line end joined to the move on the next line: every CR that directly
// follows a "." goes, and every other CR becomes a blank. Returns the length
// of the copy, which is zero-terminated. The lines between the CRs go over
// whole.
std::size_t CopyJoiningLines(const char* text, std::size_t length, char* out) {
  std::size_t kept = 0;
  std::size_t i = 0;
  while (i < length) {
    const void* cr = std::memchr(text + i, '\r', length - i);
    const std::size_t stop =
        cr == nullptr ? length : static_cast<std::size_t>(static_cast<const char*>(cr) - text);
    std::memcpy(out + kept, text + i, stop - i);
    kept += stop - i;
    if (stop == length) break;
    if (kept == 0 || out[kept - 1] != '.') out[kept++] = ' ';
    i = stop + 1;
  }
  out[kept] = '\0';
  return kept;
}

// The first position in [from, to) that holds a blank (or, withDots, a "."),
// or `to`. Reads up to kSplitPadding - 1 characters past `to`.
template <bool withDots>
std::size_t FindBreak(const char* text, std::size_t from, std::size_t to) {
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i dot = _mm_set1_epi8(withDots ? '.' : ' ');
  for (; i < to; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const int breaks =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, blank), _mm_cmpeq_epi8(chunk, dot)));
    if (breaks != 0) {
      return std::min(
          to, i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(breaks))));
    }
  }
  return to;
#else
  while (i < to && text[i] != ' ' && !(withDots && text[i] == '.')) ++i;
  return i;
#endif
}

// Stores text[from, to) as a token, cut to its first 8 characters. A token
// never holds a blank: a blank ends it. The text has kMaxTokenLength readable
// characters from `from`.
void StoreToken(const char* text, std::size_t from, std::size_t to, MoveToken& entry) {
  const std::size_t n = std::min(to - from, kMaxTokenLength);
  std::memcpy(entry.text.data(), text + from, kMaxTokenLength);
  entry.text[n] = '\0';
  entry.length = static_cast<std::uint8_t>(n);
}

}  // namespace

bool MoveNumberFollows(const char* workingCopy, std::size_t i, std::size_t end) {
  if (i == end) return false;
  if (workingCopy[i] != ' ') TerminateProgram("Logic (Tarnvel) 375");
  if (workingCopy[i + 1] == ' ') TerminateProgram("Logic 376");
  for (std::size_t j = i + 1; j < end; ++j) {
    const char c = workingCopy[j];
    if (c == '.' || c == ' ') return true;
    if (!IsDigit(c)) return false;
  }
  return true;
}

std::int16_t SplitMoveText(std::int16_t plyLimit, std::string_view gameText,
                           std::int32_t moveOneOffset, std::int32_t moveTextLength,
                           ReplayWorkArea& work, Colour firstSide) {
  std::int16_t count = 0;
  const std::size_t offset = static_cast<std::size_t>(std::max<std::int32_t>(moveOneOffset, 0));
  if (offset >= gameText.size() || moveTextLength < 0) return 0;

  char* text = work.workingCopy.data();
  const std::size_t whole = std::min(gameText.size() - offset, kGameTextBuffer - 1);
  const std::size_t length = CopyJoiningLines(gameText.data() + offset, whole, text);
  const std::size_t removed = whole - length;

  std::size_t end = static_cast<std::size_t>(moveTextLength);
  end = removed > end ? 0 : end - removed;
  if (end >= length) end = length == 0 ? 0 : length - 1;

  const std::int16_t limit =
      static_cast<std::int16_t>(std::min<int>(plyLimit, static_cast<int>(kMaxMoveTokens)));
  // Walks positions 0 to end: a move number runs to a blank or "."; a move
  // runs to a blank, or to end, whose character it does not take.
  SplitState state = SplitState::MoveNumber;
  std::size_t i = 0;
  if (firstSide == kBlack) {
    while (i <= end && IsDigit(text[i])) ++i;
    while (i <= end && text[i] == '.') ++i;
    state = SplitState::BlackMove;
  }
  while (i <= end) {
    if (state == SplitState::MoveNumber) {
      i = FindBreak<true>(text, i, end + 1);
      if (i > end) break;
      state = SplitState::WhiteMove;
      ++i;
      continue;
    }
    const std::size_t stop = FindBreak<false>(text, i, end);
    ++count;
    StoreToken(text, i, stop, work.moveTokens[static_cast<std::size_t>(count)]);
    if (count >= limit || count >= static_cast<std::int16_t>(kMaxMoveTokens)) break;
    if (state == SplitState::WhiteMove) {
      state = SplitState::BlackMove;
    } else if (MoveNumberFollows(text, stop, end)) {
      state = SplitState::MoveNumber;
    } else {
      state = SplitState::WhiteMove;
    }
    i = stop + 1;
  }
  return count;
}

}  // namespace zorvex
