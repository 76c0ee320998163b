// The attack test and the mate test: direct board scans with early exits, no
// attack tables. The mate test is not a search over all replies: it tries the
// king's steps, captures of a single checker and blocks of a sliding check,
// without looking at pins or en-passant captures.

#include <algorithm>
#include <cstdlib>

#include "chess/attack_lines.h"
#include "chess/position.h"
#include "errors/error_report.h"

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

bool KnightReaches(const Position& pos, Square t, Colour c) {
  for (const Step& step : kKnightSquares) {
    const int file = t.file + step.file;
    const int rank = t.rank + step.rank;
    if (OnBoard(file, rank) && pos.At(file, rank).Holds(kKnight, c)) return true;
  }
  return false;
}

// Behind a square is one rank lower for White, one higher for Black.
int BehindStep(Colour c) { return c == kWhite ? -1 : +1; }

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

// The eight lines from a square, in the order of kDiagonalRays and then
// kStraightRays, as the attack test walks them.
struct Ray {
  std::int8_t delta = 0;   // index step
  std::int8_t length = 0;  // squares to the edge
  std::int8_t rankStep = 0;
  bool diagonal = false;
};

constexpr std::array<Step, 8> kLines = {kDiagonalRays[0], kDiagonalRays[1], kDiagonalRays[2],
                                        kDiagonalRays[3], kStraightRays[0], kStraightRays[1],
                                        kStraightRays[2], kStraightRays[3]};

constexpr auto kRays = [] {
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

// For two squares, the line from the first that passes the second, or -1.
constexpr auto kLineBetween = [] {
  std::array<std::array<std::int8_t, 64>, 64> between{};
  for (auto& row : between) row.fill(-1);
  for (int from = 0; from < 64; ++from) {
    for (std::size_t line = 0; line < kLines.size(); ++line) {
      const Step step = kLines[line];
      int file = FileOfIndex(from) + step.file;
      int rank = RankOfIndex(from) + step.rank;
      for (; OnBoard(file, rank); file += step.file, rank += step.rank) {
        between[from][SquareIndex(file, rank)] = static_cast<std::int8_t>(line);
      }
    }
  }
  return between;
}();

// Whether the first piece on the line from the king's square attacks it: an
// enemy queen or the line's own slider, or, next to the king, the enemy king
// or an enemy pawn that takes towards it.
bool RayAttacks(const Position& pos, int king, const Ray& ray, Colour enemy) {
  const PieceKind slider = ray.diagonal ? kBishop : kRook;
  const int pawnStep = enemy == kWhite ? -1 : +1;
  const BoardSquare* square = &pos.board[king];
  for (int n = 1; n <= ray.length; ++n) {
    square += ray.delta;
    if (square->piece == kNoPiece) continue;
    if (square->colour != enemy) return false;
    if (square->piece == kQueen || square->piece == slider) return true;
    return n == 1 && (square->piece == kKing ||
                      (square->piece == kPawn && ray.rankStep == pawnStep && ray.diagonal));
  }
  return false;
}

// Whether any enemy piece attacks the king on (kf, kr). The same tests as the
// recording scan, in one pass: the first piece on each line also answers the
// neighbour tests for the enemy king and pawns.
bool AnyAttacker(const Position& pos, int kf, int kr, Colour enemy) {
  const int king = SquareIndex(kf, kr);
  for (const Ray& ray : kRays[king]) {
    if (RayAttacks(pos, king, ray, enemy)) return true;
  }
  for (const Step& step : kKnightSquares) {
    const int file = kf + step.file;
    const int rank = kr + step.rank;
    if (OnBoard(file, rank) && pos.At(file, rank).Holds(kKnight, enemy)) return true;
  }
  return false;
}

}  // namespace

bool AttackedAlongLine(const Position& pos, int king, int through, Colour enemy) {
  const int line = kLineBetween[king][through];
  return line >= 0 && RayAttacks(pos, king, kRays[king][line], enemy);
}

bool KnightOnAttacks(const Position& pos, int king, int knight, Colour enemy) {
  if (!pos.board[knight].Holds(kKnight, enemy)) return false;
  const int df = std::abs(FileOfIndex(knight) - FileOfIndex(king));
  const int dr = std::abs(RankOfIndex(knight) - RankOfIndex(king));
  return df * dr == 2;
}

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
  const int pawnStep = enemy == kWhite ? -1 : +1;
  for (const Step& step : kDiagonalNeighbours) {
    const int file = kf + step.file;
    const int rank = kr + step.rank;
    if (!OnBoard(file, rank)) continue;
    const BoardSquare& square = At(file, rank);
    if (square.Holds(kKing, enemy)) add(kKing, file, rank);
    if (square.Holds(kPawn, enemy) && step.rank == pawnStep) add(kPawn, file, rank);
  }
  for (const Step& step : kKnightSquares) {
    const int file = kf + step.file;
    const int rank = kr + step.rank;
    if (OnBoard(file, rank) && At(file, rank).Holds(kKnight, enemy)) add(kKnight, file, rank);
  }
  return found;
}

bool Position::IsMated(Colour colour) {
  Square king;
  for (int i = 0; i < 64 && king.rank == 0; ++i) {
    if (board[i].Holds(kKing, colour)) king = SquareOf(i % 8 + 1, i / 8 + 1);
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
    const bool attacked = IsKingAttacked(false, colour);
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
