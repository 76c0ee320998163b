#include "movetext/ply_notation.h"

#include <limits>

#include "text/text_utils.h"

namespace zorvex {

namespace {

constexpr int kMaxRangeMove = 250;

bool IsOddPly(int ply) { return ply % 2 != 0; }

// The number of the text's digits taken together; false when there are none
// or the number does not fit a 16-bit integer.
bool DigitsToInt16(std::string_view text, int& n) {
  bool anyDigit = false;
  n = 0;
  for (const char c : text) {
    if (!IsDigit(c)) continue;
    anyDigit = true;
    n = 10 * n + (c - '0');
    if (n > std::numeric_limits<std::int16_t>::max()) return false;
  }
  return anyDigit;
}

}  // namespace

void MoveNumberOfPly(std::int16_t ply, std::int16_t& moveNumber, std::uint8_t& side) {
  moveNumber = static_cast<std::int16_t>((ply + 1) / 2);
  side = IsOddPly(ply) ? 1 : 2;
}

std::int16_t TextToPly(std::string_view text) {
  if (text.empty()) return 1;
  const bool black = text.find_first_of("bB") != std::string_view::npos;
  int n = 0;
  if (!DigitsToInt16(text, n) || n < 1) return 1;
  if (n > kMaxRangeMove) n = kMaxRangeMove;
  return static_cast<std::int16_t>(black ? 2 * n : 2 * n - 1);
}

std::string PlyToText(std::int16_t ply) {
  return std::to_string((ply + 1) / 2) + (IsOddPly(ply) ? "w" : "b");
}

}  // namespace zorvex
