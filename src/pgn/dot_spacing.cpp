#include "pgn/dot_spacing.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zorvex {

namespace {

// Whether the blank at i touches a ".": its neighbour before (the text as
// it stood, at `floor` or after) or after it.
bool BlankTouchesDot(const char* text, std::size_t length, std::size_t i) {
  return text[i] == ' ' &&
         ((i > 0 && text[i - 1] == '.') || (i + 1 < length && text[i + 1] == '.'));
}

// The first blank at `from` or after that has a "." right beside it, or
// length. The characters from `from - 1` on are the text as it stood.
std::size_t NextBlankByDot(const char* text, std::size_t length, std::size_t from) {
  std::size_t i = from;
  if (i == 0 && length > 0) {
    if (BlankTouchesDot(text, length, 0)) return 0;
    i = 1;
  }
#if defined(__SSE2__)
  // Sixteen characters at a time, each beside the one before and after it:
  // in a game text such a blank comes every few dozen characters.
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i dot = _mm_set1_epi8('.');
  for (; i + 17 <= length; i += 16) {
    const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i - 1));
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 1));
    const __m128i found =
        _mm_and_si128(_mm_cmpeq_epi8(now, blank),
                      _mm_or_si128(_mm_cmpeq_epi8(before, dot), _mm_cmpeq_epi8(after, dot)));
    if (const int mask = _mm_movemask_epi8(found); mask != 0) {
      return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask)));
    }
  }
#endif
  for (; i < length; ++i) {
    if (BlankTouchesDot(text, length, i)) return i;
  }
  return length;
}

}  // namespace

// Replacing " ." repeatedly deletes every blank of a run that a "." follows;
// the character before a run never changes, since only blanks go. Replacing
// ". " afterwards deletes every blank of a run that a "." precedes, and cannot
// bring back a " .". So a run of blanks survives both exactly when neither of
// its neighbours is a ".", and a run that one of them touches has a blank
// beside that "." at its start or end. The text is moved up in stretches
// between such runs; what lies after the stretch being moved is still the
// text as it stood, which the search reads.
std::size_t CloseUpDots(char* text, std::size_t length) {
  std::size_t out = 0;
  std::size_t i = 0;
  while (i < length) {
    const std::size_t found = NextBlankByDot(text, length, i);
    if (found == length) break;
    // The run of blanks that holds it: it starts at i or after, since i
    // is the start of the text or the character after a run.
    std::size_t start = found;
    while (start > i && text[start - 1] == ' ') --start;
    std::size_t end = found + 1;
    while (end < length && text[end] == ' ') ++end;
    if (out != i) std::memmove(text + out, text + i, start - i);
    out += start - i;
    i = end;
  }
  if (out != i) std::memmove(text + out, text + i, length - i);
  out += length - i;
  text[out] = '\0';
  return out;
}

}  // namespace zorvex
