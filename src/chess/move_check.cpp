// Deciding whether the move read from a token can be played, and which piece
// makes it. There is no move generator: every search works backwards from the
// target square for pieces of the named kind.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "chess/attack_lines.h"
#include "chess/board_scan.h"
#include "chess/position.h"
#include "chess/square_text.h"
#include "program/error_report.h"

namespace zorvex {

namespace {

// The outcome of an origin search, copied into the move by CheckMove.
struct OriginResult {
  Square origin;
  bool invalid = false;
  MoveError error = kNoMoveError;

  void Fail(MoveError code) {
    error = code;
    invalid = true;
  }
};

// What an origin search starts from: the move's own fields, read before any
// trial rewrites the move.
struct SearchRequest {
  PieceKind kind;
  Colour side;
  std::int16_t givenFile;
  std::int16_t givenRank;
  Square target;
};

struct Candidates {
  CandidateList list{};
  int count = 0;
  bool seen = false;  // a matching slider stands behind a blocker on a searched line

  void Add(int file, int rank) {
    if (count < kMaxCandidates) {
      list[count] = {static_cast<std::int16_t>(file), static_cast<std::int16_t>(rank)};
    }
    ++count;
  }
};

void Fail(Move& move, MoveError code) {
  move.error = code;
  move.invalid = true;
}

void CheckPromotion(Move& move) {
  if (move.toRank == 1 || move.toRank == 8) {
    if (move.promotion == kNoPiece) Fail(move, kPromotionMissing);
  } else if (move.promotion != kNoPiece) {
    Fail(move, kPromotionNotOnLastRank);
  }
}

// Later steps may overwrite the promotion code; a step that returns ends the
// test.
void CheckPawnAdvance(Position& pos) {
  Move& move = pos.move;
  const int d = BehindStep(move.side);
  CheckPromotion(move);
  if (pos.At(move.toFile, move.toRank).HoldsPiece()) return Fail(move, kPawnTargetOccupied);
  const int r1 = move.toRank + d;
  if (r1 == 0 || r1 == 9) return Fail(move, kSquareOffBoard);
  const BoardSquare& behind = pos.At(move.toFile, r1);
  if (behind.HoldsPiece()) {
    if (!behind.Holds(kPawn, move.side)) return Fail(move, kWayBlocked);
    move.fromRank = static_cast<std::int16_t>(r1);
    return;
  }
  const int r2 = move.toRank + 2 * d;
  if (r2 != (move.side == kWhite ? 2 : 7)) return Fail(move, kPawnNotOnStartRank);
  if (!pos.At(move.toFile, r2).Holds(kPawn, move.side)) return Fail(move, kNoPawnOnOrigin);
  move.fromRank = static_cast<std::int16_t>(r2);
}

// After the target tests every step runs; the code left is the last one set.
void CheckPawnCapture(Position& pos) {
  Move& move = pos.move;
  const BoardSquare& target = pos.At(move.toFile, move.toRank);
  if (!target.HoldsPiece()) {
    if (target.epMark == 0 || target.colour != Opponent(move.side)) {
      return Fail(move, kCaptureOnEmptySquare);
    }
  } else if (target.colour == move.side) {
    return Fail(move, kTargetHoldsOwnPiece);
  }
  move.fromRank = static_cast<std::int16_t>(move.toRank + BehindStep(move.side));
  if (!OnBoard(move.fromFile, move.fromRank) ||
      !pos.At(move.fromFile, move.fromRank).Holds(kPawn, move.side)) {
    Fail(move, kNoPawnOnOrigin);
  }
  if (std::abs(move.fromFile - move.toFile) != 1) Fail(move, kNoPieceReachesTarget);
  CheckPromotion(move);
}

MoveError TargetError(const Position& pos) {
  const Move& move = pos.move;
  const BoardSquare& target = pos.At(move.toFile, move.toRank);
  if (!target.HoldsPiece()) return move.capture ? kCaptureOnEmptySquare : kNoMoveError;
  if (target.colour == move.side) return kTargetHoldsOwnPiece;
  return move.capture ? kNoMoveError : kCaptureNotMarked;
}

// The token as it was before any trial, with the hint inserted after the piece
// letter and cut to 8 characters.
std::string TrialText(const std::string& original, char hint) {
  std::string text = original;
  text.insert(text.begin() + 1, hint);
  if (text.size() > kMaxTokenLength) text.resize(kMaxTokenLength);
  return text;
}

// Plays each of exactly two stored candidates on a kept board until one is
// legal; the position keeps the fields of the last trial text read.
bool ResolveByTrial(Position& pos, Square& origin) {
  if (pos.candidateCount != 2) return false;
  const Square first = pos.candidates[0];
  const Square second = pos.candidates[1];
  const std::string original = pos.moveText;
  for (const Square& candidate : {first, second}) {
    const char hint = OriginHint(candidate, candidate == first ? second : first);
    origin = candidate;
    if (!pos.ParseMove(TrialText(original, hint)) || !pos.CheckMove()) {
      ReportError("9---Logic", 666, 8324);
    }
    const auto kept = pos.board;
    pos.MakeMove();
    pos.board = kept;
    if (!pos.move.invalid) {
      --pos.plyCount;
      return true;
    }
  }
  return false;
}

bool TwoShare(const Candidates& found, bool byFile) {
  for (int i = 0; i < found.count; ++i) {
    for (int j = i + 1; j < found.count; ++j) {
      const Square& a = found.list[i];
      const Square& b = found.list[j];
      if (byFile ? a.file == b.file : a.rank == b.rank) return true;
    }
  }
  return false;
}

[[gnu::noinline]] OriginResult ChooseCandidate(Position& pos, const SearchRequest& request,
                                               const Candidates& found, MoveError noneFound) {
  OriginResult result;
  const bool hinted = request.givenFile != 0 || request.givenRank != 0;
  if (found.count == 1) {
    result.origin = found.list[0];
    if (hinted) result.Fail(kNeedlessDisambiguation);
    return result;
  }
  if (found.count == 0) {
    result.Fail(noneFound);
    return result;
  }
  if (!hinted) {
    result.Fail(kAmbiguousMove);
    pos.candidateCount = static_cast<std::int16_t>(found.count);
    pos.candidates = found.list;
    if (ResolveByTrial(pos, result.origin)) result = OriginResult{result.origin};
    return result;
  }
  if (TwoShare(found, request.givenFile != 0)) {
    result.Fail(kHintDoesNotSeparate);
    return result;
  }
  for (int i = 0; i < found.count; ++i) {
    const Square& c = found.list[i];
    if (c.file == request.givenFile || c.rank == request.givenRank) {
      result.origin = c;
      return result;
    }
  }
  result.Fail(kSquareOffBoard);
  return result;
}

// The one candidate without a hint needs none of ChooseCandidate's tests.
OriginResult ChooseAmong(Position& pos, const SearchRequest& request, const Candidates& found,
                         MoveError noneFound) {
  if (found.count == 1 && request.givenFile == 0 && request.givenRank == 0) {
    return OriginResult{found.list[0]};
  }
  return ChooseCandidate(pos, request, found, noneFound);
}

// The first piece on each line is a candidate when it matches. Behind a
// blocker a matching piece only counts as seen, which decides the code when
// there is no candidate at all, so those walks are made only then. The lines
// are those of attack_lines::kRays: the diagonals, then the straight lines.
OriginResult FindSliderOrigin(Position& pos, const SearchRequest& request) {
  const int target = SquareIndex(request.target.file, request.target.rank);
  const std::size_t firstLine = request.kind == kRook ? 4 : 0;
  const std::size_t endLine = request.kind == kBishop ? 4 : 8;
  const std::uint64_t occupied = OccupiedSquares(pos.board);
  Candidates found;
  std::array<int, 8> blockers{};  // per line, the first piece when it is no candidate
  for (std::size_t line = firstLine; line < endLine; ++line) {
    const int first = attack_lines::FirstPieceOnLine(occupied, target, line);
    const bool candidate = first >= 0 && pos.board[first].Holds(request.kind, request.side);
    if (candidate) found.Add(FileOfIndex(first), RankOfIndex(first));
    blockers[line] = candidate ? -1 : first;
  }
  if (found.count > 0) return ChooseAmong(pos, request, found, kNoMoveError);
  for (std::size_t line = firstLine; line < endLine && !found.seen; ++line) {
    for (int at = blockers[line]; at >= 0 && !found.seen;
         at = attack_lines::FirstPieceOnLine(occupied, at, line)) {
      found.seen = pos.board[at].Holds(request.kind, request.side);
    }
  }
  return ChooseAmong(pos, request, found, found.seen ? kWayBlocked : kNoPieceReachesTarget);
}

OriginResult FindKnightOrigin(Position& pos, const SearchRequest& request) {
  Candidates found;
  const attack_lines::KnightSquares& knights =
      attack_lines::kKnightTargets[SquareIndex(request.target.file, request.target.rank)];
  for (int i = 0; i < knights.count; ++i) {
    const int at = knights.index[i];
    if (pos.board[at].Holds(kKnight, request.side)) found.Add(FileOfIndex(at), RankOfIndex(at));
  }
  return ChooseAmong(pos, request, found, kNoPieceReachesTarget);
}

OriginResult FindKingOrigin(const Position& pos, const SearchRequest& request) {
  OriginResult result;
  for (const Step& step : kKingSteps) {
    const int file = request.target.file + step.file;
    const int rank = request.target.rank + step.rank;
    if (OnBoard(file, rank) && pos.At(file, rank).Holds(kKing, request.side)) {
      result.origin = {static_cast<std::int16_t>(file), static_cast<std::int16_t>(rank)};
      break;
    }
  }
  // A king move never needs a hint, right or wrong.
  if (request.givenFile != 0 || request.givenRank != 0) {
    result.Fail(kNeedlessDisambiguation);
  } else if (result.origin.rank == 0) {
    result.Fail(kNoPieceReachesTarget);
  }
  return result;
}

void CheckPieceMove(Position& pos) {
  if (const MoveError code = TargetError(pos); code != kNoMoveError) {
    return Fail(pos.move, code);
  }
  const SearchRequest request{pos.move.piece,
                              pos.move.side,
                              pos.move.fromFile,
                              pos.move.fromRank,
                              {pos.move.toFile, pos.move.toRank}};
  OriginResult result;
  switch (request.kind) {
    case kKnight:
      result = FindKnightOrigin(pos, request);
      break;
    case kKing:
      result = FindKingOrigin(pos, request);
      break;
    default:
      result = FindSliderOrigin(pos, request);
      break;
  }
  Move& move = pos.move;  // a trial may have read another text into it
  move.fromFile = result.origin.file;
  move.fromRank = result.origin.rank;
  move.invalid = result.invalid;
  move.error = result.error;
}

// The file of the king of `side` on its back rank, or 0.
std::int16_t KingFileOnBackRank(Position& pos, Colour side, std::int16_t back) {
  const Square hint = pos.KingSquareOf(side);
  if (hint.rank == back && OnBoard(hint.file, back) && pos.At(hint.file, back).Holds(kKing, side)) {
    return hint.file;
  }
  for (std::int16_t file = 1; file <= 8; ++file) {
    if (pos.At(file, back).Holds(kKing, side)) return file;
  }
  return 0;
}

// Chess960: king and rook end where they end in the standard game's
// castling, from wherever they start. Each square between a piece's start
// and its end, both included, is empty but for the king and that rook; the
// king is not in check and passes no attacked square, the one it ends on
// looked at with the rook already moved.
void CheckCastling960(Position& pos) {
  Move& move = pos.move;
  const Colour side = move.side;
  const std::int16_t back = side == kWhite ? 1 : 8;
  const bool kingSide = move.castling == kKingSide;
  const std::int16_t kingFile = KingFileOnBackRank(pos, side, back);
  const std::int16_t rookFile = kingSide ? pos.RooksOf(side).kingSide : pos.RooksOf(side).queenSide;
  const std::int16_t kingTo = kingSide ? 7 : 3;
  const std::int16_t rookTo = kingSide ? 6 : 4;
  move.fromFile = kingFile;
  move.fromRank = back;
  move.toFile = kingTo;
  move.toRank = back;

  const CastlingFlags& flags = pos.FlagsOf(side);
  if (flags.castled || flags.kingMoved || (kingSide ? flags.hRookMoved : flags.aRookMoved) ||
      kingFile == 0 || (rookFile > kingFile) != kingSide ||
      !pos.At(rookFile, back).Holds(kRook, side)) {
    return Fail(move, kCastlingRightLost);
  }
  const auto clear = [&](int from, int to) {
    for (int file = std::min(from, to); file <= std::max(from, to); ++file) {
      if (file != kingFile && file != rookFile && pos.At(file, back).HoldsPiece()) return false;
    }
    return true;
  };
  if (!clear(kingFile, kingTo) || !clear(rookFile, rookTo)) {
    return Fail(move, kCastlingPathOccupied);
  }
  if (pos.IsKingAttacked(false, side)) return Fail(move, kOwnKingAttacked);

  const auto kept = pos.board;
  const BoardSquare king = pos.At(kingFile, back);
  const BoardSquare rook = pos.At(rookFile, back);
  const int step = kingTo > kingFile ? +1 : -1;
  bool attacked = false;
  for (int file = kingFile == kingTo ? kingTo : kingFile + step; !attacked; file += step) {
    pos.board = kept;
    pos.At(kingFile, back) = BoardSquare{};
    if (file == kingTo) {
      pos.At(rookFile, back) = BoardSquare{};
      pos.At(rookTo, back) = rook;
    }
    pos.At(file, back) = king;
    pos.KingSquareOf(side) = {static_cast<std::int16_t>(file), back};
    attacked = pos.IsKingAttacked(false, side);
    if (file == kingTo) break;
  }
  pos.board = kept;
  pos.KingSquareOf(side) = {kingFile, back};
  if (attacked) Fail(move, kCastlingThroughAttack);
}

// The king and rook are not looked for: the four castling flags stand for them.
void CheckCastling(Position& pos) {
  if (pos.chess960) return CheckCastling960(pos);
  Move& move = pos.move;
  const Colour side = move.side;
  const std::int16_t back = side == kWhite ? 1 : 8;
  const bool kingSide = move.castling == kKingSide;
  move.fromFile = 5;
  move.fromRank = back;
  move.toFile = kingSide ? 7 : 3;
  move.toRank = back;

  const CastlingFlags& flags = pos.FlagsOf(side);
  if (flags.castled || flags.kingMoved) return Fail(move, kCastlingRightLost);
  if (kingSide) {
    if (flags.hRookMoved) return Fail(move, kCastlingRightLost);
    if (pos.At(6, back).HoldsPiece() || pos.At(7, back).HoldsPiece()) {
      return Fail(move, kCastlingPathOccupied);
    }
  } else {
    if (flags.aRookMoved) return Fail(move, kCastlingRightLost);
    if (pos.At(2, back).HoldsPiece() || pos.At(3, back).HoldsPiece() ||
        pos.At(4, back).HoldsPiece()) {
      return Fail(move, kCastlingPathOccupied);
    }
  }
  if (pos.IsKingAttacked(false, side)) return Fail(move, kOwnKingAttacked);

  // Walk the king over the squares it passes and lands on.
  const auto kept = pos.board;
  const int step = kingSide ? +1 : -1;
  bool attacked = false;
  for (int file = 5; file != move.toFile && !attacked; file += step) {
    pos.At(file + step, back) = pos.At(file, back);
    pos.At(file, back) = BoardSquare{};
    pos.KingSquareOf(side) = {static_cast<std::int16_t>(file + step), back};
    attacked = pos.IsKingAttacked(false, side);
  }
  pos.board = kept;
  pos.KingSquareOf(side) = {5, back};
  if (attacked) Fail(move, kCastlingThroughAttack);
}

}  // namespace

bool Position::CheckMove() {
  if (move.piece != kCastlingMove && !OnBoard(move.toFile, move.toRank)) {
    Fail(move, kSquareOffBoard);
    return false;
  }
  if (move.piece != kPawn && move.promotion != kNoPiece) {
    Fail(move, kPromotionOnPieceMove);
    return false;
  }
  switch (move.piece) {
    case kPawn:
      if (move.fromFile < 1 || move.fromFile > 8) {
        Fail(move, kSquareOffBoard);
        return false;
      }
      if (move.capture) {
        CheckPawnCapture(*this);
      } else {
        CheckPawnAdvance(*this);
      }
      break;
    case kKnight:
    case kBishop:
    case kRook:
    case kQueen:
    case kKing:
      CheckPieceMove(*this);
      break;
    case kCastlingMove:
      CheckCastling(*this);
      break;
    default:
      ReportError("9---Logic Error", 999, 5060);
  }
  return !move.invalid;
}

}  // namespace zorvex
