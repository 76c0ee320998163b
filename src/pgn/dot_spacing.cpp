#include "pgn/dot_spacing.h"

namespace zorvex {

namespace {

// The start of the first run of blanks that touches a ".", or length when
// the text has none: the part before it stays as it is.
std::size_t FirstChange(const char* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] != '.') continue;
    if (i > 0 && text[i - 1] == ' ') {
      while (i > 0 && text[i - 1] == ' ') --i;
      return i;
    }
    if (i + 1 < length && text[i + 1] == ' ') return i + 1;
  }
  return length;
}

}  // namespace

// Replacing " ." repeatedly deletes every blank of a run that a "." follows;
// the character before a run never changes, since only blanks go. Replacing
// ". " afterwards deletes every blank of a run that a "." precedes, and cannot
// bring back a " .". So a run of blanks survives both exactly when neither of
// its neighbours is a ".".
std::size_t CloseUpDots(char* text, std::size_t length) {
  std::size_t i = FirstChange(text, length);
  std::size_t out = i;
  // The character before text[i] as it was: only blanks are removed, so it is
  // also the neighbour of a single blank at i.
  char before = i > 0 ? text[i - 1] : '\0';
  while (i < length) {
    const char c = text[i];
    const char next = i + 1 < length ? text[i + 1] : '\0';
    // Bitwise tests: blanks come too irregularly for a branch to guess well.
    const bool blank = c == ' ';
    if (blank & (next == ' ')) {
      std::size_t end = i;
      while (end < length && text[end] == ' ') ++end;
      const bool keep = before != '.' && (end == length || text[end] != '.');
      for (; i < end; ++i) {
        if (keep) text[out++] = ' ';
      }
      before = ' ';
      continue;
    }
    const bool drop = blank & ((before == '.') | (next == '.'));
    text[out] = c;
    out += drop ? 0 : 1;
    before = c;
    ++i;
  }
  text[out] = '\0';
  return out;
}

}  // namespace zorvex
