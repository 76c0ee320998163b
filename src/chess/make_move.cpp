// Playing a checked move, and the last tests of legality: the mover's king must
// not be attacked afterwards, and the check and mate marks must match.

#include <cassert>
#include <cstdlib>

#include "chess/attack_lines.h"
#include "chess/board_scan.h"
#include "chess/en_passant_marks.h"
#include "chess/position.h"

namespace zorvex {

namespace {

void ClearMark(BoardSquare& square) {
  square.colour = kNoColour;
  square.epMark = 0;
}

// The mark on one square (an index), or none (-1).
void ClearEnPassantMark(std::array<BoardSquare, 64>& board, int index) {
  if (index >= 0) ClearMark(board[index]);
}

// Only a rank that carries a mark is walked.
void ClearEnPassantMarks(std::array<BoardSquare, 64>& board) {
  for (int rank = 1; rank <= 8; ++rank) {
    if (!RankHasEnPassantMark(board, rank)) continue;
    for (int i = 8 * (rank - 1); i < 8 * rank; ++i) {
      if (board[i].epMark != 0) ClearMark(board[i]);
    }
  }
}

void MoveSquare(Position& pos, int fromFile, int toFile, int rank) {
  pos.At(toFile, rank) = pos.At(fromFile, rank);
  pos.At(fromFile, rank) = BoardSquare{};
}

// Chess960's castling: both pieces are lifted before either is put down, as
// each may end on the other's square or stay on its own.
void PlaceCastling960(Position& pos) {
  const Move& move = pos.move;
  const bool kingSide = move.castling == kKingSide;
  const int rookFile =
      kingSide ? pos.RooksOf(move.side).kingSide : pos.RooksOf(move.side).queenSide;
  const BoardSquare king = pos.At(move.fromFile, move.fromRank);
  const BoardSquare rook = pos.At(rookFile, move.fromRank);
  pos.At(move.fromFile, move.fromRank) = BoardSquare{};
  pos.At(rookFile, move.fromRank) = BoardSquare{};
  pos.At(move.toFile, move.toRank) = king;
  pos.At(kingSide ? 6 : 4, move.toRank) = rook;
}

int KingIndex(Colour c) { return c == kBlack ? 1 : 0; }

// The square index of the king of `colour` when the kings' memo tells that
// it was not attacked on the board before the move and it still stands
// there, so that the attack test would take that square; otherwise -1.
int SafeKingSquare(Position& pos, Colour colour) {
  const int index = KingIndex(colour);
  const Square king = pos.kingSquare[index];
  if (king != pos.kingMemo.kings[index] || pos.kingMemo.attacked[index]) return -1;
  const int at = SquareIndex(king.file, king.rank);
  return pos.board[at].Holds(kKing, colour) ? at : -1;
}

// The code MakeMove rejects the move with, or 0 once the board shows the move.
// On 0 the kings' memo describes the board. With `known`, the memo holds the
// board before the move, which moved one piece and took nothing en passant:
// a king that was not attacked there and stands on the same square can only
// be reached along the line through the square the move left, or, for the
// opponent's king, by the piece moved (also when it is the mover's king).
MoveError VerdictAfterMove(Position& pos, bool known) {
  const Move& move = pos.move;
  const Colour opponent = Opponent(move.side);
  const int origin = SquareIndex(move.fromFile, move.fromRank);
  const int target = SquareIndex(move.toFile, move.toRank);
  const int own = known && move.piece != kKing ? SafeKingSquare(pos, move.side) : -1;
  bool attacked = false;
  if (own >= 0) {
    pos.attackerCount = 0;
    attacked = AttackedAlongLine(pos, own, origin, opponent);
  } else {
    attacked = pos.IsKingAttacked(false, move.side);
  }
  if (attacked) return kOwnKingAttacked;
  const int other = known ? SafeKingSquare(pos, opponent) : -1;
  bool check = false;
  if (other >= 0) {
    pos.attackerCount = 0;
    check = AttackedAlongLine(pos, other, origin, move.side) ||
            AttackedAlongLine(pos, other, target, move.side) ||
            KnightOnAttacks(pos, other, target, move.side);
  } else {
    check = pos.IsKingAttacked(false, opponent);
  }
  // The squares the kings were taken from, before the mate test moves them.
  const std::array<Square, 2> kings = pos.kingSquare;
  if (check != move.checkMark) return check ? kCheckNotMarked : kCheckMarkWithoutCheck;
  if (move.checkMark) {
    const bool mated = pos.IsMated(opponent);
    if (mated != move.mateMark) return mated ? kMateNotMarked : kMateMarkWithoutMate;
  }
  Position::KingMemo& memo = pos.kingMemo;
  memo.board = pos.board;
  memo.kings = kings;
  memo.attacked[KingIndex(move.side)] = false;
  memo.attacked[KingIndex(opponent)] = check;
  memo.valid = true;
  return kNoMoveError;
}

void RecordMadeMove(Position& pos) {
  const Move& move = pos.move;
  ++pos.plyCount;
  CastlingFlags& flags = pos.FlagsOf(move.side);
  const int back = move.side == kWhite ? 1 : 8;
  if (move.piece == kCastlingMove) flags.castled = true;
  const CastlingRooks& rooks = pos.RooksOf(move.side);
  if (move.piece == kRook && !flags.castled && move.fromRank == back) {
    if (move.fromFile == rooks.queenSide) flags.aRookMoved = true;
    if (move.fromFile == rooks.kingSide) flags.hRookMoved = true;
  }
  if (move.piece == kKing) flags.kingMoved = true;
  // In Chess960 a rook taken on its square takes its right along, as the
  // castling there looks for the rook by its file.
  if (pos.chess960 && move.capture && move.toRank == (move.side == kWhite ? 8 : 1)) {
    const Colour opponent = Opponent(move.side);
    CastlingFlags& theirs = pos.FlagsOf(opponent);
    if (move.toFile == pos.RooksOf(opponent).queenSide) theirs.aRookMoved = true;
    if (move.toFile == pos.RooksOf(opponent).kingSide) theirs.hRookMoved = true;
  }
  if (pos.history && pos.plyCount >= 1 && pos.plyCount <= kHistorySize) {
    pos.history[pos.plyCount - 1] = move;
  }
}

}  // namespace

void Position::MakeMove() {
  assert(OnBoard(move.fromFile, move.fromRank) && OnBoard(move.toFile, move.toRank));
  // The board before the move, to put back if it is rejected, is the memo's;
  // when the memo showed another board, it shows nothing until the move is
  // made.
  const bool fromMemo = kingMemo.valid && SameBoard(board, kingMemo.board);
  if (!fromMemo) {
    kingMemo.board = board;
    kingMemo.valid = false;
  }
  const Square keptKing = KingSquareOf(move.side);
  const Colour side = move.side;
  const bool pawn = move.piece == kPawn;
  const bool enPassant = pawn && move.capture && At(move.toFile, move.toRank).epMark != 0;
  const bool kingsKnown = fromMemo && move.piece != kCastlingMove && !enPassant;

  if (enPassant) {
    const int victimRank = move.toRank + BehindStep(side);
    BoardSquare& victim = At(move.toFile, victimRank);
    victim.piece = kNoPiece;
    victim.colour = kNoColour;
    move.epVictim = static_cast<std::uint8_t>(victimRank * 10 + move.toFile);
  }
  if (fromMemo) {
    ClearEnPassantMark(board, kingMemo.markedSquare);
  } else {
    ClearEnPassantMarks(board);
  }
  if (move.piece == kCastlingMove && chess960) {
    PlaceCastling960(*this);
  } else {
    BoardSquare& origin = At(move.fromFile, move.fromRank);
    At(move.toFile, move.toRank) = origin;
    origin.piece = kNoPiece;
    origin.colour = kNoColour;
    if (move.castling == kKingSide) MoveSquare(*this, 8, 6, move.toRank);
    if (move.castling == kQueenSide) MoveSquare(*this, 1, 4, move.toRank);
  }
  int markedSquare = -1;
  if (pawn) {
    if (std::abs(move.toRank - move.fromRank) == 2) {
      markedSquare = SquareIndex(move.fromFile, (move.fromRank + move.toRank) / 2);
      board[markedSquare].colour = side;
      board[markedSquare].epMark = 1;
    }
    if (move.promotion != kNoPiece) At(move.toFile, move.toRank).piece = move.promotion;
  }
  if (move.piece == kKing || move.piece == kCastlingMove) {
    KingSquareOf(side) = {move.toFile, move.toRank};
  }

  if (const MoveError code = VerdictAfterMove(*this, kingsKnown); code != kNoMoveError) {
    move.error = code;
    move.invalid = true;
    board = kingMemo.board;
    KingSquareOf(side) = keptKing;
    return;
  }
  kingMemo.markedSquare = markedSquare;
  RecordMadeMove(*this);
  assert(BrokenInvariant() == nullptr);
}

}  // namespace zorvex
