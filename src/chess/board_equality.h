#pragma once
// Whether two boards hold the same 192 bytes: the test the making of a move
// runs on every ply to tell whether its memo still shows the board.

#include <array>

#include "chess/chess_types.h"

namespace zorvex {

using BoardSquares = std::array<BoardSquare, 64>;

// Eight bytes at a time, on any processor.
bool SameBoardPortable(const BoardSquares& a, const BoardSquares& b);

// The fastest comparison the processor has, chosen once at start; the same
// answer as SameBoardPortable.
bool SameBoard(const BoardSquares& a, const BoardSquares& b);

}  // namespace zorvex
