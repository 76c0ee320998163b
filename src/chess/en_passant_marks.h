#pragma once
// A quick look for en-passant marks, which every made move clears and every
// snapshot leaves out: a rank is 24 bytes, three 8-byte words, and a mask per
// word selects its eight epMark bytes.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "chess/chess_types.h"

namespace zorvex {

// Whether any square of the rank (1..8) carries a mark.
inline bool RankHasEnPassantMark(const std::array<BoardSquare, 64>& board, int rank) {
  static_assert(std::endian::native == std::endian::little);
  static_assert(sizeof(BoardSquare) * 8 == 3 * sizeof(std::uint64_t));
  constexpr std::uint64_t kMarkBytes[3] = {0x0000FF0000FF0000ULL, 0x00FF0000FF0000FFULL,
                                           0xFF0000FF0000FF00ULL};
  std::uint64_t words[3];
  std::memcpy(words, &board[static_cast<std::size_t>(rank - 1) * 8], sizeof words);
  return ((words[0] & kMarkBytes[0]) | (words[1] & kMarkBytes[1]) | (words[2] & kMarkBytes[2])) !=
         0;
}

}  // namespace zorvex
