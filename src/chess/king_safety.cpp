// The attack test and the mate test: direct board scans with early exits, no
// attack tables. The mate test is not a search over all replies: it tries the
// king's steps, captures of a single checker and blocks of a sliding check,
// without looking at pins or en-passant captures.

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "chess/attack_lines.h"
#include "chess/board_scan.h"
#include "chess/position.h"
#include "program/error_report.h"

namespace zorvex {

namespace {

// A piece of colour c could move onto t along a line. The two kinds stand for
// the queen test and the bishop or rook test of the same rays.
template <std::size_t N>
bool SliderReaches(const Position& pos, Square t, Colour c, const std::array<Step, N>& rays,
                   PieceKind other) {
  for (const Step& step : rays) {
    const int first = pos.FirstPieceOnRay(t.file, t.rank, step);
    if (first < 0) continue;
    const BoardSquare& square = pos.board[first];
    if (square.colour == c && (square.piece == kQueen || square.piece == other)) return true;
  }
  return false;
}

bool AnySliderReaches(const Position& pos, Square t, Colour c) {
  return SliderReaches(pos, t, c, kDiagonalRays, kBishop) ||
         SliderReaches(pos, t, c, kStraightRays, kRook);
}

// Whether a knight of colour c stands a knight's move from square `at`.
bool KnightNear(const Position& pos, int at, Colour c) {
  const attack_lines::KnightSquares& knights = attack_lines::kKnightTargets[at];
  for (int i = 0; i < knights.count; ++i) {
    if (pos.board[knights.index[i]].Holds(kKnight, c)) return true;
  }
  return false;
}

bool KnightReaches(const Position& pos, Square t, Colour c) {
  return KnightNear(pos, SquareIndex(t.file, t.rank), c);
}

bool PawnCaptureReaches(const Position& pos, Square t, Colour c) {
  const int rank = t.rank + BehindStep(c);
  for (const int file : {t.file - 1, t.file + 1}) {
    if (OnBoard(file, rank) && pos.At(file, rank).Holds(kPawn, c)) return true;
  }
  return false;
}

bool PawnAdvanceReaches(const Position& pos, Square t, Colour c) {
  if (pos.At(t.file, t.rank).HoldsPiece()) return false;
  const int d = BehindStep(c);
  const int behind = t.rank + d;
  if (!OnBoard(t.file, behind)) return false;
  if (pos.At(t.file, behind).Holds(kPawn, c)) return true;
  return t.rank == (c == kWhite ? 4 : 5) && !pos.At(t.file, behind).HoldsPiece() &&
         pos.At(t.file, behind + d).Holds(kPawn, c);
}

bool CaptureParries(const Position& pos, Square s, Colour c) {
  return AnySliderReaches(pos, s, c) || KnightReaches(pos, s, c) || PawnCaptureReaches(pos, s, c);
}

int Sign(int v) { return (v > 0) - (v < 0); }

// A single sliding checker on s: a capture of it or a block on the line.
bool CaptureOrBlockParries(const Position& pos, Square s, Square king, Colour c) {
  const int df = king.file - s.file;
  const int dr = king.rank - s.rank;
  const bool onLine = (df == 0) != (dr == 0) || (df != 0 && std::abs(df) == std::abs(dr));
  if (!onLine) ReportError("9---Logic Error", 999, 5030);
  const Step step{static_cast<std::int8_t>(Sign(dr)), static_cast<std::int8_t>(Sign(df))};
  for (Square t = s; t != king; t.file = static_cast<std::int16_t>(t.file + step.file),
              t.rank = static_cast<std::int16_t>(t.rank + step.rank)) {
    if (AnySliderReaches(pos, t, c) || KnightReaches(pos, t, c) || PawnAdvanceReaches(pos, t, c)) {
      return true;
    }
    if (t == s && PawnCaptureReaches(pos, t, c)) return true;
  }
  return false;
}

Square SquareOf(int file, int rank) {
  return {static_cast<std::int16_t>(file), static_cast<std::int16_t>(rank)};
}

// Whether any enemy piece attacks the king on (kf, kr). The same tests as the
// recording scan, in one pass: the first piece on each line also answers the
// neighbour tests for the enemy king and pawns.
[[gnu::always_inline]] inline bool AnyAttacker(const Position& pos, int kf, int kr, Colour enemy) {
  const int king = SquareIndex(kf, kr);
  const std::uint64_t occupied = OccupiedSquares(pos.board);
  for (std::size_t line = 0; line < attack_lines::kLines.size(); ++line) {
    const attack_lines::Ray& ray = attack_lines::kRays[king][line];
    const int first = attack_lines::FirstPieceOnLine(occupied, king, line);
    if (first >= 0 &&
        attack_lines::FirstPieceAttacks(pos.board[first], ray, first == king + ray.delta, enemy)) {
      return true;
    }
  }
  return KnightNear(pos, king, enemy);
}

}  // namespace

bool Position::IsKingAttacked(bool recordAttackers, Colour colour) {
  attackerCount = 0;
  const Colour enemy = Opponent(colour);
  Square& king = KingSquareOf(colour);
  if (king.rank == 0 || !OnBoard(king.file, king.rank) ||
      !At(king.file, king.rank).Holds(kKing, colour)) {
    king = {};
    for (int i = 0; i < 64 && king.rank == 0; ++i) {
      if (board[i].Holds(kKing, colour)) king = SquareOf(i % 8 + 1, i / 8 + 1);
    }
    if (king.rank == 0) ReportError("9---Logic Error", 999, 5019);
  }
  const int kf = king.file;
  const int kr = king.rank;
  if (!recordAttackers) return AnyAttacker(*this, kf, kr, enemy);
  bool found = false;
  const auto add = [&](PieceKind kind, int file, int rank) {
    found = true;
    if (attackerCount < kMaxAttackers) {
      attackers[attackerCount] = {kind, static_cast<std::int16_t>(file),
                                  static_cast<std::int16_t>(rank)};
    }
    ++attackerCount;
  };

  // Along the lines: the first piece met attacks if it is a queen or the
  // line's own slider of the enemy.
  const auto line = [&](const auto& rays, PieceKind slider) {
    for (const Step& step : rays) {
      const int first = FirstPieceOnRay(kf, kr, step);
      if (first < 0) continue;
      const BoardSquare& square = board[first];
      if (square.colour == enemy && (square.piece == kQueen || square.piece == slider)) {
        add(square.piece, FileOfIndex(first), RankOfIndex(first));
      }
    }
  };
  line(kDiagonalRays, kBishop);
  line(kStraightRays, kRook);
  for (const Step& step : kStraightRays) {
    const int file = kf + step.file;
    const int rank = kr + step.rank;
    if (OnBoard(file, rank) && At(file, rank).Holds(kKing, enemy)) add(kKing, file, rank);
  }
  // An enemy pawn attacks from one rank below the king when it is White and
  // from one rank above when it is Black.
  const int pawnStep = BehindStep(enemy);
  for (const Step& step : kDiagonalNeighbours) {
    const int file = kf + step.file;
    const int rank = kr + step.rank;
    if (!OnBoard(file, rank)) continue;
    const BoardSquare& square = At(file, rank);
    if (square.Holds(kKing, enemy)) add(kKing, file, rank);
    if (square.Holds(kPawn, enemy) && step.rank == pawnStep) add(kPawn, file, rank);
  }
  const attack_lines::KnightSquares& knights = attack_lines::kKnightTargets[SquareIndex(kf, kr)];
  for (int i = 0; i < knights.count; ++i) {
    const int at = knights.index[i];
    if (board[at].Holds(kKnight, enemy)) add(kKnight, FileOfIndex(at), RankOfIndex(at));
  }
  return found;
}

bool Position::IsMated(Colour colour) {
  // The first square in index order with a king of the colour.
  Square king;
  for (std::uint64_t kings = SquaresWithPiece(board, kKing); kings != 0 && king.rank == 0;
       kings &= kings - 1) {
    const int i = std::countr_zero(kings);
    if (board[i].colour == colour) king = SquareOf(i % 8 + 1, i / 8 + 1);
  }
  if (king.rank == 0) ReportError("9---Logic Error", 999, 5040);

  // King steps first: the cheapest way out.
  for (const Step& step : kKingSteps) {
    const int file = king.file + step.file;
    const int rank = king.rank + step.rank;
    if (!OnBoard(file, rank) || At(file, rank).colour == colour) continue;
    const BoardSquare keptTarget = At(file, rank);
    const BoardSquare keptKing = At(king.file, king.rank);
    At(file, rank) = keptKing;
    At(king.file, king.rank) = BoardSquare{};
    KingSquareOf(colour) = SquareOf(file, rank);
    // The attack test itself: the king square it would check is this one.
    attackerCount = 0;
    const bool attacked = AnyAttacker(*this, file, rank, Opponent(colour));
    At(file, rank) = keptTarget;
    At(king.file, king.rank) = keptKing;
    KingSquareOf(colour) = king;
    if (!attacked) return false;
  }

  IsKingAttacked(true, colour);
  if (attackerCount < 1 || attackerCount > kMaxAttackers) {
    ReportError("9---Logic Error", 999, 5050);
  }
  if (attackerCount >= 2) return true;

  const Attacker& checker = attackers[0];
  const Square s{checker.file, checker.rank};
  switch (checker.kind) {
    case kKnight:
    case kPawn:
      return !CaptureParries(*this, s, colour);
    case kBishop:
    case kRook:
    case kQueen:
      return !CaptureOrBlockParries(*this, s, king, colour);
    default:
      return true;
  }
}

}  // namespace zorvex
