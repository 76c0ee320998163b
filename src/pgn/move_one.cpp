#include "pgn/move_one.h"

#include <string_view>

namespace zorvex {

namespace {

// The character at i, or a zero that matches nothing when i is past the end.
char At(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

bool IsOneOf(char c, std::string_view set) {
  return c != '\0' && set.find(c) != std::string_view::npos;
}

bool OnBoundary(std::string_view text, std::size_t p) {
  return p == 0 || IsOneOf(text[p - 1], "\t\n\r ");
}

constexpr std::string_view kFiles = "abcdefgh";
constexpr std::string_view kKnightFiles = "abcfgh";

}  // namespace

bool LooksLikeFirstMove(std::string_view text, std::size_t p) {
  const char c2 = At(text, p + 2);
  const char c3 = At(text, p + 3);
  if (!IsOneOf(c2, kFiles) && c2 != 'N') return false;
  if (IsOneOf(c3, "234")) return OnBoundary(text, p);
  if (c2 == 'N' && IsOneOf(c3, kKnightFiles)) return OnBoundary(text, p);
  if ((c2 == 'b' || c2 == 'g') && c3 == '1') {
    if (At(text, p + 5) == '3' && IsOneOf(At(text, p + 4), kKnightFiles)) return true;
    return At(text, p + 4) == '-' && At(text, p + 6) == '3' &&
           IsOneOf(At(text, p + 5), kKnightFiles);
  }
  return false;
}

std::ptrdiff_t FindMoveOneOffset(std::string_view text) {
  for (std::size_t p = text.find('1'); p != std::string_view::npos; p = text.find('1', p + 1)) {
    const char next = At(text, p + 1);
    if ((next == ' ' || next == '.') && LooksLikeFirstMove(text, p)) {
      return static_cast<std::ptrdiff_t>(p);
    }
  }
  return -1;
}

std::int16_t FindMoveOne(std::string_view text) {
  return static_cast<std::int16_t>(FindMoveOneOffset(text));
}

}  // namespace zorvex
