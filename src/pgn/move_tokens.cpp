#include "pgn/move_tokens.h"

#include <algorithm>
#include <cstring>

#include "errors/termination.h"
#include "errors/text_utils.h"

namespace zorvex {

namespace {

enum class SplitState { MoveNumber, WhiteMove, BlackMove };

// Copies the text into `out` (room for length + 1) with a move number at a
// line end joined to the move on the next line: every CR that directly
// follows a "." goes, and every other CR becomes a blank. Returns the length
// of the copy, which is zero-terminated.
std::size_t CopyJoiningLines(const char* text, std::size_t length, char* out) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < length; ++i) {
    char c = text[i];
    if (c == '\r') {
      if (kept > 0 && out[kept - 1] == '.') continue;
      c = ' ';
    }
    out[kept++] = c;
  }
  out[kept] = '\0';
  return kept;
}

// Stores text[from, to) as a token, cut to its first 8 characters. A token
// never holds a blank: a blank ends it.
void StoreToken(const char* text, std::size_t from, std::size_t to, MoveToken& entry) {
  const std::size_t n = std::min(to - from, kMaxTokenLength);
  std::memcpy(entry.text.data(), text + from, n);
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
                           std::int16_t moveOneOffset, std::int16_t moveTextLength,
                           ReplayWorkArea& work) {
  std::int16_t count = 0;
  const std::size_t offset = static_cast<std::size_t>(std::max<std::int16_t>(moveOneOffset, 0));
  if (offset >= gameText.size() || moveTextLength < 0) return 0;

  char* text = work.workingCopy.data();
  const std::size_t whole = std::min(gameText.size() - offset, work.workingCopy.size() - 1);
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
  for (std::size_t i = 0; i <= end;) {
    if (state == SplitState::MoveNumber) {
      while (i <= end && text[i] != ' ' && text[i] != '.') ++i;
      if (i > end) break;
      state = SplitState::WhiteMove;
      ++i;
      continue;
    }
    std::size_t stop = i;
    while (stop < end && text[stop] != ' ') ++stop;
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
