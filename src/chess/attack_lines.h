#pragma once
// The parts of the attack test that the making of a move uses on their own,
// and the tables of lines both walk. Squares are board indices
// (board_geometry.h).

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "chess/board_geometry.h"
#include "chess/position.h"

namespace zorvex {

namespace attack_lines {

// One of the eight lines from a square, in the order of kDiagonalRays and
// then kStraightRays, as the attack test walks them.
struct Ray {
  std::int8_t delta = 0;   // index step
  std::int8_t length = 0;  // squares to the edge
  std::int8_t rankStep = 0;
  bool diagonal = false;
};

inline constexpr std::array<Step, 8> kLines = {kDiagonalRays[0], kDiagonalRays[1], kDiagonalRays[2],
                                               kDiagonalRays[3], kStraightRays[0], kStraightRays[1],
                                               kStraightRays[2], kStraightRays[3]};

inline constexpr auto kRays = [] {
  std::array<std::array<Ray, 8>, 64> rays{};
  for (int index = 0; index < 64; ++index) {
    for (std::size_t line = 0; line < kLines.size(); ++line) {
      const Step step = kLines[line];
      rays[index][line] = {
          static_cast<std::int8_t>(IndexDelta(step)),
          static_cast<std::int8_t>(StepsToEdge(FileOfIndex(index), RankOfIndex(index), step)),
          step.rank, step.file != 0 && step.rank != 0};
    }
  }
  return rays;
}();

// For two squares, the line from the first that passes the second, or kNoLine.
inline constexpr std::uint8_t kNoLine = 0xFF;
inline constexpr auto kLineBetween = [] {
  std::array<std::array<std::uint8_t, 64>, 64> between{};
  for (auto& row : between) row.fill(kNoLine);
  for (int from = 0; from < 64; ++from) {
    for (std::size_t line = 0; line < kLines.size(); ++line) {
      const Step step = kLines[line];
      int file = FileOfIndex(from) + step.file;
      int rank = RankOfIndex(from) + step.rank;
      for (; OnBoard(file, rank); file += step.file, rank += step.rank) {
        between[from][SquareIndex(file, rank)] = static_cast<std::uint8_t>(line);
      }
    }
  }
  return between;
}();

// The squares a knight on a square reaches, in the order of kKnightSquares.
struct KnightSquares {
  std::array<std::uint8_t, 8> index{};
  std::uint8_t count = 0;
};

inline constexpr auto kKnightTargets = [] {
  std::array<KnightSquares, 64> targets{};
  for (int index = 0; index < 64; ++index) {
    KnightSquares& squares = targets[index];
    for (const Step& step : kKnightSquares) {
      const int file = FileOfIndex(index) + step.file;
      const int rank = RankOfIndex(index) + step.rank;
      if (OnBoard(file, rank))
        squares.index[squares.count++] = static_cast<std::uint8_t>(SquareIndex(file, rank));
    }
  }
  return targets;
}();

// For each square and line, the bits (square indices) of the squares on the
// line, the start excluded.
inline constexpr auto kLineSquares = [] {
  std::array<std::array<std::uint64_t, 8>, 64> squares{};
  for (int index = 0; index < 64; ++index) {
    for (std::size_t line = 0; line < kLines.size(); ++line) {
      const Ray& ray = kRays[index][line];
      for (int n = 1, at = index + ray.delta; n <= ray.length; ++n, at += ray.delta) {
        squares[index][line] |= std::uint64_t{1} << at;
      }
    }
  }
  return squares;
}();

// The index of the first square along the line from square `from`, the start
// excluded, that holds a piece, or -1 when the line leaves the board first;
// `occupied` has the bits of the squares holding a piece (OccupiedSquares).
// Along a line the indices only grow or only shrink, so the nearest piece is
// the lowest or the highest bit.
inline int FirstPieceOnLine(std::uint64_t occupied, int from, std::size_t line) {
  const std::uint64_t on = occupied & kLineSquares[from][line];
  if (on == 0) return -1;
  return kRays[from][line].delta > 0 ? std::countr_zero(on) : 63 - std::countl_zero(on);
}

// Whether `square`, the first piece on the line `ray` from a king, attacks
// it: an enemy queen or the line's own slider, or, when `adjacent` to the
// king, the enemy king or an enemy pawn that takes towards it.
inline bool FirstPieceAttacks(const BoardSquare& square, const Ray& ray, bool adjacent,
                              Colour enemy) {
  if (square.colour != enemy) return false;
  const PieceKind slider = ray.diagonal ? kBishop : kRook;
  if (square.piece == kQueen || square.piece == slider) return true;
  return adjacent && (square.piece == kKing ||
                      (square.piece == kPawn && ray.rankStep == BehindStep(enemy) && ray.diagonal));
}

// Whether the first piece on the line from the king's square attacks it.
inline bool RayAttacks(const Position& pos, int king, const Ray& ray, Colour enemy) {
  const BoardSquare* square = &pos.board[king];
  for (int n = 1; n <= ray.length; ++n) {
    square += ray.delta;
    if (square->piece != kNoPiece) return FirstPieceAttacks(*square, ray, n == 1, enemy);
  }
  return false;
}

}  // namespace attack_lines

// Whether a piece of `enemy` attacks the king on square `king` along the
// line from it through square `through`: the first piece on that line is an
// enemy queen or the line's own slider, or, next to the king, the enemy king
// or an enemy pawn that takes towards it. False when the two squares share
// no line.
inline bool AttackedAlongLine(const Position& pos, int king, int through, Colour enemy) {
  const std::uint8_t line = attack_lines::kLineBetween[king][through];
  return line != attack_lines::kNoLine &&
         attack_lines::RayAttacks(pos, king, attack_lines::kRays[king][line], enemy);
}

// Whether an enemy knight on square `knight` attacks the king on `king`.
inline bool KnightOnAttacks(const Position& pos, int king, int knight, Colour enemy) {
  if (!pos.board[knight].Holds(kKnight, enemy)) return false;
  const int df = std::abs(FileOfIndex(knight) - FileOfIndex(king));
  const int dr = std::abs(RankOfIndex(knight) - RankOfIndex(king));
  return df * dr == 2;
}

}  // namespace zorvex
