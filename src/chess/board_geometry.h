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
inline constexpr std::array<Step, 4> kDiagonalNeighbours{{{+1, +1}, {-1, +1}, {-1, -1}, {+1, -1}}};

constexpr bool OnBoard(int file, int rank) {
  return static_cast<unsigned>(file - 1) < 8u && static_cast<unsigned>(rank - 1) < 8u;
}

// Index of (file, rank) in the rank-major board: a1, b1, ..., h1, a2, ..., h8.
constexpr int SquareIndex(int file, int rank) { return 8 * (rank - 1) + (file - 1); }
constexpr int FileOfIndex(int index) { return index % 8 + 1; }
constexpr int RankOfIndex(int index) { return index / 8 + 1; }

// How far the index moves for one step.
constexpr int IndexDelta(Step step) { return 8 * step.rank + step.file; }

// The number of steps from an on-board (file, rank) to the edge of the board.
constexpr int StepsToEdge(int file, int rank, Step step) {
  const int byFile = step.file > 0 ? 8 - file : step.file < 0 ? file - 1 : 7;
  const int byRank = step.rank > 0 ? 8 - rank : step.rank < 0 ? rank - 1 : 7;
  return byFile < byRank ? byFile : byRank;
}

}  // namespace zorvex
