#include "movetext/coordinate_move.h"

#include <cstdlib>
#include <string>

#include "movetext/move_token.h"
#include "movetext/token_edit.h"

namespace zorvex {

namespace {

enum class CoordinateForm { kNone, kSquares, kPiece, kFileCapture };

bool IsPieceLetter(char c) {
  return c == 'B' || c == 'K' || c == 'N' || c == 'P' || c == 'Q' || c == 'R';
}

// Recognises the form and brings w into its plain shape: the separator between
// two squares, or the "x" or "+" of a file capture, is deleted.
CoordinateForm Recognise(std::string& w) {
  if (SquareAt(w, 1)) {
    if (SquareAt(w, 3)) return CoordinateForm::kSquares;
    if (SquareAt(w, 4)) {
      DeleteAt(w, 3);
      return CoordinateForm::kSquares;
    }
  }
  if (IsPieceLetter(CharAt(w, 1)) && w.size() >= 3 && SquareAt(w, 2)) {
    for (std::size_t p = 4; p + 1 <= w.size(); ++p) {
      if (!SquareAt(w, p)) continue;
      if (p == 5) DeleteAt(w, 4);
      return CoordinateForm::kPiece;
    }
  }
  if ((w.size() == 2 || w.size() == 3) && IsFileLetter(CharAt(w, 1))) {
    if (w.size() == 3) {
      if (CharAt(w, 2) == 'x' && IsFileLetter(CharAt(w, 3))) {
        DeleteAt(w, 2);
      } else if (CharAt(w, 3) == '+') {
        DeleteAt(w, 3);
      } else {
        return CoordinateForm::kNone;
      }
    }
    if (IsFileLetter(CharAt(w, 2)) && std::abs(CharAt(w, 2) - CharAt(w, 1)) == 1) {
      return CoordinateForm::kFileCapture;
    }
  }
  return CoordinateForm::kNone;
}

std::int16_t FileNumber(char letter) { return static_cast<std::int16_t>(letter - 'a' + 1); }
std::int16_t RankNumber(char digit) { return static_cast<std::int16_t>(digit - '0'); }

// A king's move along its back rank in Chess960 as castling: onto its own
// castling rook (king takes rook), or onto the square where the king ends
// castling. When that square is the king's neighbour the move may also be a
// plain king move, which is tried first, with castling as `other`.
bool RewriteCastling960(const Position& pos, std::string& w, std::string& other) {
  const Colour side = pos.SideToMove();
  const std::int16_t back = side == kWhite ? 1 : 8;
  const std::int16_t fromFile = FileNumber(w[0]);
  const std::int16_t toFile = FileNumber(w[2]);
  if (RankNumber(w[1]) != back || RankNumber(w[3]) != back || fromFile == toFile) return false;
  const CastlingRooks& rooks = pos.RooksOf(side);
  const bool kingSide = toFile > fromFile;
  const std::string castling = kingSide ? "O-O" : "O-O-O";
  if (toFile == (kingSide ? rooks.kingSide : rooks.queenSide) &&
      pos.At(toFile, back).Holds(kRook, side)) {
    w = castling;
    return true;
  }
  if (toFile != (kingSide ? 7 : 3)) return false;
  if (std::abs(toFile - fromFile) > 1) {
    w = castling;
    return true;
  }
  w = std::string("K") + w[2] + w[3];
  other = castling;
  return true;
}

// The squares form, by the piece on the origin square; false when it is empty.
// A knight, bishop, rook or queen gets the origin file as its hint; `rankHint`
// is then the same move with the origin rank as the hint instead ('b1b3' gives
// 'Rbb3' and 'R1b3'), for when another piece of the kind on that file could
// go there too. Otherwise `rankHint` is left empty.
bool RewriteSquares(const Position& pos, std::string& w, std::string& rankHint) {
  BoardSnapshot board;
  pos.CopyBoard(true, board);
  const PieceKind piece = static_cast<PieceKind>(board.Piece(FileNumber(w[0]), RankNumber(w[1])));
  switch (piece) {
    case kNoPiece:
      return false;
    case kPawn:
      if (w[0] == w[2]) {
        w.erase(0, 2);
      } else {
        DeleteAt(w, 2);
      }
      return true;
    case kKing: {
      if (pos.chess960 && RewriteCastling960(pos, w, rankHint)) return true;
      const std::string_view squares = std::string_view(w).substr(0, 4);
      if (squares == "e1g1" || squares == "e8g8") {
        w = "0-0";
        return true;
      }
      if (squares == "e1c1" || squares == "e8c8") {
        w = "0-0-0";
        return true;
      }
      DeleteAt(w, 2);
      InsertAt(w, 1, "K");
      return true;
    }
    default: {
      static constexpr std::string_view kLetters = "  NBRQ";
      rankHint = w;
      rankHint[0] = kLetters[piece];
      DeleteAt(w, 2);
      InsertAt(w, 1, kLetters.substr(piece, 1));
      return true;
    }
  }
}

// The file-capture form: the target rank from the board, en-passant marks
// included; false when no rank is found.
bool RewriteFileCapture(const Position& pos, std::string& w) {
  const std::int16_t fromFile = FileNumber(w[0]);
  const std::int16_t toFile = FileNumber(w[1]);
  InsertAt(w, 2, "x");
  BoardSnapshot board;
  pos.CopyBoard(false, board);
  std::int16_t rank = 0;
  if (!FindCaptureRank(board, pos.SideToMove(), false, fromFile, toFile, rank) &&
      !FindCaptureRank(board, pos.SideToMove(), true, fromFile, toFile, rank)) {
    return false;
  }
  InsertAt(w, w.size() + 1, std::string(1, static_cast<char>('0' + rank)));
  return true;
}

}  // namespace

bool FindCaptureRank(const BoardSnapshot& board, Colour mover, bool piecesToo,
                     std::int16_t fromFile, std::int16_t toFile, std::int16_t& rank) {
  if (!OnBoard(fromFile, 2) || !OnBoard(toFile, 2)) return false;
  const PieceKind highest = piecesToo ? kQueen : kPawn;
  for (int r1 = 2; r1 <= 7; ++r1) {
    if (board.Piece(fromFile, r1) != kPawn || board.Colour(fromFile, r1) != mover) continue;
    for (int r2 = 2; r2 <= 7; ++r2) {
      const std::uint8_t piece = board.Piece(toFile, r2);
      const bool target = (piece >= kPawn && piece <= highest) || board.EpMark(toFile, r2) != 0;
      if (target && board.Colour(toFile, r2) != mover && std::abs(r1 - r2) == 1) {
        rank = static_cast<std::int16_t>(r2);
        return true;
      }
    }
  }
  return false;
}

bool ConvertCoordinateMove(Position& pos, std::string_view token) {
  std::string w = CutToken(token);
  const CoordinateForm form = Recognise(w);
  if (form == CoordinateForm::kNone) return false;
  DeleteFirst(w, "=");
  DeleteEnPassantMark(w);
  // The same move with the origin rank as the hint, tried when the origin file
  // does not tell two pieces of the kind apart; empty where there is none.
  std::string rankHint;
  switch (form) {
    case CoordinateForm::kSquares:
      if (!RewriteSquares(pos, w, rankHint)) return false;
      break;
    case CoordinateForm::kPiece:
      rankHint = w;
      DeleteAt(rankHint, 2);
      DeleteAt(w, 3);
      break;
    default:
      if (!RewriteFileCapture(pos, w)) return false;
      break;
  }
  if (TryToken(pos, w)) return true;
  return !rankHint.empty() && TryToken(pos, rankHint);
}

}  // namespace zorvex
