#include "pgn/dot_spacing.h"

#include <cstring>

namespace zorvex {

// Replacing " ." repeatedly deletes every blank of a run that a "." follows;
// the character before a run never changes, since only blanks go. Replacing
// ". " afterwards deletes every blank of a run that a "." precedes, and cannot
// bring back a " .". So a run of blanks survives both exactly when neither of
// its neighbours is a ".".
std::size_t CloseUpDots(char* text, std::size_t length) {
  const char* dot = static_cast<const char*>(std::memchr(text, '.', length));
  if (dot == nullptr) {
    text[length] = '\0';
    return length;
  }
  std::size_t out = 0;
  std::size_t i = 0;
  while (i < length) {
    if (text[i] != ' ') {
      text[out++] = text[i++];
      continue;
    }
    const std::size_t runStart = i;
    while (i < length && text[i] == ' ') ++i;
    const bool dotBefore = out > 0 && text[out - 1] == '.';
    const bool dotAfter = i < length && text[i] == '.';
    if (dotBefore || dotAfter) continue;
    std::memmove(text + out, text + runStart, i - runStart);
    out += i - runStart;
  }
  text[out] = '\0';
  return out;
}

}  // namespace zorvex
