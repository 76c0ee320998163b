// Playing a checked move, and the last tests of legality: the mover's king must
// not be attacked afterwards, and the check and mate marks must match.

#include <cassert>
#include <cstdlib>

#include "chess/en_passant_marks.h"
#include "chess/position.h"

namespace zorvex {

namespace {

// Only a rank that carries a mark is walked.
void ClearEnPassantMarks(std::array<BoardSquare, 64>& board) {
  for (int rank = 1; rank <= 8; ++rank) {
    if (!RankHasEnPassantMark(board, rank)) continue;
    for (int i = 8 * (rank - 1); i < 8 * rank; ++i) {
      if (board[i].epMark != 0) {
        board[i].colour = kNoColour;
        board[i].epMark = 0;
      }
    }
  }
}

void MoveSquare(Position& pos, int fromFile, int toFile, int rank) {
  pos.At(toFile, rank) = pos.At(fromFile, rank);
  pos.At(fromFile, rank) = BoardSquare{};
}

// The code MakeMove rejects the move with, or 0 once the board shows the move.
MoveError VerdictAfterMove(Position& pos) {
  const Move& move = pos.move;
  if (pos.IsKingAttacked(false, move.side)) return kOwnKingAttacked;
  const Colour opponent = Opponent(move.side);
  const bool check = pos.IsKingAttacked(false, opponent);
  if (check != move.checkMark) return check ? kCheckNotMarked : kCheckMarkWithoutCheck;
  if (!move.checkMark) return kNoMoveError;
  const bool mated = pos.IsMated(opponent);
  if (mated != move.mateMark) return mated ? kMateNotMarked : kMateMarkWithoutMate;
  return kNoMoveError;
}

void RecordMadeMove(Position& pos) {
  const Move& move = pos.move;
  ++pos.plyCount;
  CastlingFlags& flags = pos.FlagsOf(move.side);
  const int back = move.side == kWhite ? 1 : 8;
  if (move.piece == kCastlingMove) flags.castled = true;
  if (move.piece == kRook && !flags.castled && move.fromRank == back) {
    if (move.fromFile == 1) flags.aRookMoved = true;
    if (move.fromFile == 8) flags.hRookMoved = true;
  }
  if (move.piece == kKing) flags.kingMoved = true;
  if (pos.history && pos.plyCount >= 1 && pos.plyCount <= kHistorySize) {
    pos.history[pos.plyCount - 1] = move;
  }
}

}  // namespace

void Position::MakeMove() {
  assert(OnBoard(move.fromFile, move.fromRank) && OnBoard(move.toFile, move.toRank));
  const auto kept = board;
  const Square keptKing = KingSquareOf(move.side);
  const Colour side = move.side;
  const bool pawn = move.piece == kPawn;

  if (pawn && move.capture && At(move.toFile, move.toRank).epMark != 0) {
    const int victimRank = move.toRank + BehindStep(side);
    BoardSquare& victim = At(move.toFile, victimRank);
    victim.piece = kNoPiece;
    victim.colour = kNoColour;
    move.epVictim = static_cast<std::uint8_t>(victimRank * 10 + move.toFile);
  }
  ClearEnPassantMarks(board);
  BoardSquare& origin = At(move.fromFile, move.fromRank);
  At(move.toFile, move.toRank) = origin;
  origin.piece = kNoPiece;
  origin.colour = kNoColour;
  if (move.castling == kKingSide) MoveSquare(*this, 8, 6, move.toRank);
  if (move.castling == kQueenSide) MoveSquare(*this, 1, 4, move.toRank);
  if (pawn) {
    if (std::abs(move.toRank - move.fromRank) == 2) {
      BoardSquare& passed = At(move.fromFile, (move.fromRank + move.toRank) / 2);
      passed.colour = side;
      passed.epMark = 1;
    }
    if (move.promotion != kNoPiece) At(move.toFile, move.toRank).piece = move.promotion;
  }
  if (move.piece == kKing || move.piece == kCastlingMove) {
    KingSquareOf(side) = {move.toFile, move.toRank};
  }

  if (const MoveError code = VerdictAfterMove(*this); code != kNoMoveError) {
    move.error = code;
    move.invalid = true;
    board = kept;
    KingSquareOf(side) = keptKing;
    return;
  }
  RecordMadeMove(*this);
  assert(BrokenInvariant() == nullptr);
}

}  // namespace zorvex
