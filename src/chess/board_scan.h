#pragma once
// Whole-board looks taken on every ply: whether two boards hold the same 192
// bytes (is the making of a move's memo still the board?), which squares hold
// a piece of a kind (for the searches along lines and for the kings), and
// which squares differ between two boards (for following a game's positions).
// Each has a plain form for any processor and a faster one chosen once at
// start where the processor has the instructions; both give the same answers.

#include <array>
#include <cstdint>

#include "chess/chess_types.h"

namespace zorvex {

using BoardSquares = std::array<BoardSquare, 64>;

bool SameBoardPortable(const BoardSquares& a, const BoardSquares& b);
bool SameBoard(const BoardSquares& a, const BoardSquares& b);

// Bit i set when square index i (board_geometry.h) has `kind` as its piece,
// whatever the colour; kNoPiece gives the empty squares, those with only an
// en-passant mark among them.
std::uint64_t SquaresWithPiecePortable(const BoardSquares& board, PieceKind kind);
std::uint64_t SquaresWithPiece(const BoardSquares& board, PieceKind kind);

// Bit i set when square i differs between two boards of 64 squares of three
// bytes each (a snapshot, or the position's own board).
std::uint64_t ChangedSquaresPortable(const std::uint8_t* now, const std::uint8_t* before);
std::uint64_t ChangedSquares(const std::uint8_t* now, const std::uint8_t* before);

// Bit i set when square index i holds a piece.
inline std::uint64_t OccupiedSquares(const BoardSquares& board) {
  return ~SquaresWithPiece(board, kNoPiece);
}

}  // namespace zorvex
