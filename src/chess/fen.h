#pragma once
// Reading a position written in Forsyth-Edwards Notation (FEN): the placement
// of the pieces, the side to move, the castling rights, the en-passant
// square, the half-move clock and the move number. Castling rights are read
// as "KQkq", and for Chess960 starts also as the files of the castling rooks
// ("HAha", Shredder-FEN) or as a file letter for a rook that is not the
// outermost on its wing (X-FEN). A position is refused when it cannot be
// played from; the reason comes back as a text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "chess/chess_types.h"

namespace zorvex {

struct FenPosition {
  // Rank-major from a1 as the position's board; the en-passant square holds
  // the mark of the pawn that passed over it.
  std::array<BoardSquare, 64> board{};
  Colour side = kWhite;
  // The files of the rooks each side may castle with, 0 on a wing without
  // the right. White, Black.
  std::array<CastlingRooks, 2> rooks{{{0, 0}, {0, 0}}};
  // A right whose king or rook does not stand on its square of the standard
  // initial position (e1 with a1 and h1, e8 with a8 and h8): castling then
  // needs the rules of Chess960.
  bool chess960 = false;
  // (0, 0) when there is none.
  Square enPassant{};
  std::int32_t halfMoveClock = 0;
  // 1 when the field is missing or 0.
  std::int32_t moveNumber = 1;
};

// The largest move number read.
inline constexpr std::int32_t kFenMoveNumberMax = 9999;

// Reads the placement field: eight ranks from rank 8 down, separated by "/",
// of piece letters (PNBRQK White, pnbrqk Black) and digits 1-8 counting empty
// squares. False, with the reason, when it is no such field.
bool ReadFenPlacement(std::string_view field, std::array<BoardSquare, 64>& board,
                      std::string& reason);

// Reads the first two fields, placement and side to move ("w" or "b"),
// separated by blanks or tabs, and checks that the placement has one king a
// side and no pawn on rank 1 or 8. The fields after them are not looked at.
bool ReadFenPlacementAndSide(std::string_view fen, FenPosition& position, std::string& reason);

// Reads a whole FEN: the two fields above, then castling rights and
// en-passant square ("-" for none; both "-" when missing), half-move clock
// (0 when missing) and move number (1 when missing). Besides what
// ReadFenPlacementAndSide checks, refuses a position whose side not to move
// is in check, a castling right without its king and rook on their rank, and
// an en-passant square that no pawn has just passed. On false, position is
// as it was and reason says why.
bool ReadFen(std::string_view fen, FenPosition& position, std::string& reason);

// The placement field of the board, as ReadFenPlacement reads it.
std::string FenPlacement(const std::array<BoardSquare, 64>& board);

// The whole FEN of the position, six fields, as ReadFen reads it back. The
// castling rights are "KQkq" (those held, White's first, the king's wing
// first), or with chess960 the files of the rooks ("HAha", Shredder-FEN),
// "-" for none. The en-passant square is the one the last move's two-square
// pawn advance passed over, whether or not a pawn stands ready to take on
// it, as the PGN standard writes it; "-" for none.
std::string WriteFen(const FenPosition& position);

class Position;

// The FEN fields of a position reached by play, with the given clock and
// move number. A side keeps a castling right while it has not castled, its
// king and that rook have not moved (the position's castling flags) and
// both still stand on their squares; chess960 is the position's.
FenPosition FenPositionOf(const Position& position, std::int32_t halfMoveClock,
                          std::int32_t moveNumber);

// The message of a refused FEN: 'Bad FEN (<fen>): <reason>'.
std::string FenRefusal(std::string_view fen, std::string_view reason);

}  // namespace zorvex
