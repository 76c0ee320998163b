/*
 * Formats a number to a fixed width for the program's messages.
 */
#include "program/short_text.h"

namespace zorvex {

std::string ZeroPad(std::int16_t n, std::int16_t width) {
  std::string s = std::to_string(n);
  const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
  if (s.size() > w) return std::string(w, '*');
  s.insert(0, w - s.size(), ' ');
  if (n >= 0) {
    for (char& c : s) {
      if (c != ' ') break;
      c = '0';
    }
  } else if (s.front() != '-') {
    s[0] = '-';
    // In width 4, -12 is first ' -12', then '--12'; this loop turns the old sign into a zero:
    // '-012'.
    for (std::size_t i = 1; i < s.size() && (s[i] == ' ' || s[i] == '-'); ++i) s[i] = '0';
  }
  return s;
}

}  // namespace zorvex
