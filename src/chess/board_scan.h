#pragma once
// Whole-board looks that the rules take on every ply: whether two boards hold
// the same 192 bytes (is the making of a move's memo still the board?) and
// which squares hold a piece (for the searches along lines). Each has a plain
// form for any processor and a faster one chosen once at start where the
// processor has the instructions; both give the same answers.

#include <array>
#include <cstdint>

#include "chess/chess_types.h"

namespace zorvex {

using BoardSquares = std::array<BoardSquare, 64>;

bool SameBoardPortable(const BoardSquares& a, const BoardSquares& b);
bool SameBoard(const BoardSquares& a, const BoardSquares& b);

// Bit i set when square index i (board_geometry.h) holds a piece; squares
// with only an en-passant mark hold none.
std::uint64_t OccupiedSquaresPortable(const BoardSquares& board);
std::uint64_t OccupiedSquares(const BoardSquares& board);

}  // namespace zorvex
