#pragma once
// Steps across the board, each as (rank, file), in the orders the searches and
// attack tests use: the order decides which candidate or attacker comes first.

#include <array>
#include <cstdint>

namespace zorvex {

struct Step {
  std::int8_t rank;
  std::int8_t file;
};

inline constexpr std::array<Step, 4> kDiagonalRays{{{+1, -1}, {+1, +1}, {-1, +1}, {-1, -1}}};
inline constexpr std::array<Step, 4> kStraightRays{{{+1, 0}, {0, +1}, {-1, 0}, {0, -1}}};
inline constexpr std::array<Step, 8> kKnightSquares{
    {{+2, +1}, {+1, +2}, {-1, +2}, {-2, +1}, {-2, -1}, {-1, -2}, {+1, -2}, {+2, -1}}};
// The king's neighbours, as the king-origin search and the mate test visit them.
inline constexpr std::array<Step, 8> kKingSteps{
    {{+1, +1}, {0, +1}, {-1, +1}, {-1, 0}, {-1, -1}, {0, -1}, {+1, -1}, {+1, 0}}};
// The diagonal neighbours, as the attack test visits them.
inline constexpr std::array<Step, 4> kDiagonalNeighbours{
    {{+1, +1}, {-1, +1}, {-1, -1}, {+1, -1}}};

constexpr bool OnBoard(int file, int rank) {
  return file >= 1 && file <= 8 && rank >= 1 && rank <= 8;
}

// Index of (file, rank) in the rank-major board: a1, b1, ..., h1, a2, ..., h8.
constexpr int SquareIndex(int file, int rank) { return 8 * (rank - 1) + (file - 1); }

}  // namespace zorvex
