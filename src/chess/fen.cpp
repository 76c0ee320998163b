/*
 * Turns FEN text into a FenPosition and back into text. To read, it splits the text into fields
 * and fills a local FenPosition in a fixed order: the placement first, because the castling and
 * en-passant readers look up kings, rooks and pawns on that board, then the side to move, which
 * tells whose pawn can have passed. The first failed check ends the chain with false and a reason,
 * and the caller's position is assigned only after the last one. To write, FenPositionOf condenses
 * a played Position into the same struct, and WriteFen needs nothing else. The reasons are
 * fragments meant to follow FenRefusal's colon, such as "it is empty".
 */
#include "chess/fen.h"

#include <utility>
#include <vector>

#include "chess/board_geometry.h"
#include "chess/position.h"
#include "chess/square_text.h"

namespace zorvex {

namespace {

// A line ending is not a separator: it stays in its field, so a move number followed by a newline
// fails ReadCount.
bool IsFieldSpace(char c) { return c == ' ' || c == '\t'; }

// Works on ASCII alone, whatever the locale. Other characters come back unchanged, so for a letter
// c == AsciiLower(c) means lower case, which is how the readers below recognise Black.
constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The fields of the text, separated by runs of blanks and tabs.
std::vector<std::string_view> Fields(std::string_view text) {
  // The views point into the caller's text, so they must not outlive it.
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsFieldSpace(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !IsFieldSpace(text[at])) ++at;
    // Trailing blanks leave start at the end of the text; without this test they would add an
    // empty field and upset the field count in ReadFen.
    if (at > start) fields.push_back(text.substr(start, at - start));
  }
  return fields;
}

PieceKind KindOfLetter(char letter) {
  switch (AsciiLower(letter)) {
    case 'p':
      return kPawn;
    case 'n':
      return kKnight;
    case 'b':
      return kBishop;
    case 'r':
      return kRook;
    case 'q':
      return kQueen;
    case 'k':
      return kKing;
    default:
      return kNoPiece;
  }
}

const char* SideName(Colour side) { return side == kWhite ? "White" : "Black"; }

std::string SquareName(int file, int rank) {
  return {static_cast<char>('a' + file - 1), static_cast<char>('0' + rank)};
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// One king a side and no pawn on rank 1 or 8.
bool CheckPlacement(const std::array<BoardSquare, 64>& board, std::string& reason) {
  // Indexed by Colour, whose values run from 0 to 2, so slot 0 stays unused by the two sides.
  std::array<int, 3> kings{};
  for (int index = 0; index < 64; ++index) {
    const BoardSquare& square = board[index];
    const int rank = RankOfIndex(index);
    if (square.piece == kPawn && (rank == 1 || rank == 8)) {
      reason = "a pawn stands on " + SquareName(FileOfIndex(index), rank) +
               ", on the first or last rank";
      return false;
    }
    if (square.piece == kKing) ++kings[square.colour];
  }
  for (const Colour side : {kWhite, kBlack}) {
    if (kings[side] == 0) {
      reason = std::string(SideName(side)) + " has no king";
      return false;
    }
    if (kings[side] > 1) {
      reason = std::string(SideName(side)) + " has " + std::to_string(kings[side]) + " kings";
      return false;
    }
  }
  return true;
}

bool ReadSide(std::string_view field, Colour& side, std::string& reason) {
  if (field == "w" || field == "b") {
    side = field == "w" ? kWhite : kBlack;
    return true;
  }
  reason = field.empty() ? "it names no side to move"
                         : "the side to move is " + Quoted(field) + ", not w or b";
  return false;
}

// Reads the placement and side fields and checks the placement.
bool ReadFirstFields(const std::vector<std::string_view>& fields, FenPosition& position,
                     std::string& reason) {
  if (fields.empty()) {
    reason = "it is empty";
    return false;
  }
  // The order matters: CheckPlacement needs the board that ReadFenPlacement fills, and the first
  // failure keeps its own reason because && stops there. A missing side field is passed on as an
  // empty view, which ReadSide reports in its own words.
  return ReadFenPlacement(fields[0], position.board, reason) &&
         CheckPlacement(position.board, reason) &&
         ReadSide(fields.size() > 1 ? fields[1] : std::string_view{}, position.side, reason);
}

// The file of the king of `side` on its back rank, or 0.
int KingFileOnBackRank(const FenPosition& position, Colour side) {
  const int back = side == kWhite ? 1 : 8;
  for (int file = 1; file <= 8; ++file) {
    // CheckPlacement has already ensured one king a side, so the first match is the only one.
    if (position.board[SquareIndex(file, back)].Holds(kKing, side)) return file;
  }
  return 0;
}

// The file of the rook of `side` that the castling letter names, or 0: for
// K and Q the outermost rook on that wing of the king, for a file letter the
// rook on that file.
int RookFileOf(const FenPosition& position, Colour side, char letter, int kingFile) {
  const int back = side == kWhite ? 1 : 8;
  const auto rookOn = [&](int file) {
    return position.board[SquareIndex(file, back)].Holds(kRook, side);
  };
  const char lower = AsciiLower(letter);
  if (lower == 'k') {
    // Scans from the h-file inwards, so the first rook met is the outermost. With the king on e1
    // and rooks on f1 and h1, K gives 8; the inner rook has to be named by its file, F, which
    // gives 6.
    for (int file = 8; file > kingFile; --file) {
      if (rookOn(file)) return file;
    }
    return 0;
  }
  if (lower == 'q') {
    for (int file = 1; file < kingFile; ++file) {
      if (rookOn(file)) return file;
    }
    return 0;
  }
  const int file = lower - 'a' + 1;
  return file != kingFile && rookOn(file) ? file : 0;
}

bool ReadCastling(std::string_view field, FenPosition& position, std::string& reason) {
  // 0 marks a wing without a right, and the check for a second right on the same wing depends on
  // starting from it.
  position.rooks = {{{0, 0}, {0, 0}}};
  position.chess960 = false;
  if (field == "-") return true;
  for (const char letter : field) {
    const char lower = AsciiLower(letter);
    if (lower != 'k' && lower != 'q' && !IsFileLetter(lower)) {
      reason = "the castling rights " + Quoted(field) + " hold " + Quoted({&letter, 1}) +
               ", which names no rook";
      return false;
    }
    // Upper case grants the right to White, lower case to Black, for K and Q as for file letters.
    const Colour side = letter == lower ? kBlack : kWhite;
    const std::string right = "castling right " + std::string(1, letter) + ": ";
    const int back = side == kWhite ? 1 : 8;
    const int king = KingFileOnBackRank(position, side);
    if (king == 0) {
      reason = right + "the " + SideName(side) + " king is not on rank " + std::to_string(back);
      return false;
    }
    const int rook = RookFileOf(position, side, letter, king);
    if (rook == 0) {
      reason = right + "no " + std::string(SideName(side)) + " rook for it on rank " +
               std::to_string(back);
      return false;
    }
    CastlingRooks& rooks = position.rooks[side == kBlack ? 1 : 0];
    // The wing follows from where the rook stands relative to the king, not from the letter. With
    // the king on b1, a rook on c1 is already the king's wing, and a rook on a1 the queen's.
    std::int16_t& wing = rook > king ? rooks.kingSide : rooks.queenSide;
    // Refuses both a repeated letter and two names for one wing: with the king on e1 and rooks on
    // f1 and h1, KF fails at F because K has taken the king's wing.
    if (wing != 0) {
      reason = right + SideName(side) + " has a right on that wing already";
      return false;
    }
    wing = static_cast<std::int16_t>(rook);
    // One right away from the standard squares sets the flag for the whole position, and later
    // letters never clear it. King e1 with rook h1 leaves it alone; king e1 with rook f1 sets it,
    // since 6 is not 8.
    if (king != 5 || rook != (rook > king ? 8 : 1)) position.chess960 = true;
  }
  return true;
}

bool ReadEnPassant(std::string_view field, FenPosition& position, std::string& reason) {
  position.enPassant = {};
  if (field == "-") return true;
  if (field.size() != 2 || !IsFileLetter(field[0]) || !IsRankDigit(field[1])) {
    reason = "the en-passant square " + Quoted(field) + " is no square";
    return false;
  }
  const int file = field[0] - 'a' + 1;
  const int rank = field[1] - '0';
  // The pawn that passed stands one rank beyond the square, seen from its
  // side, and came from the rank beyond that.
  const Colour passed = Opponent(position.side);
  // A white pawn going from rank 2 to 4 passes rank 3, a black one going from 7 to 5 passes rank
  // 6. The side to move is the opponent of the pawn that passed, so this field can only be read
  // after the side.
  const int passedRank = passed == kWhite ? 3 : 6;
  const int ahead = -BehindStep(passed);
  const auto at = [&](int r) -> const BoardSquare& { return position.board[SquareIndex(file, r)]; };
  // For e3 with Black to move, a white pawn must stand on e4, and e3 and e2 must be empty. The
  // rank test comes first and keeps the neighbouring ranks on the board.
  if (rank != passedRank || !at(rank + ahead).Holds(kPawn, passed) || at(rank).HoldsPiece() ||
      at(rank - ahead).HoldsPiece()) {
    reason = "the en-passant square " + std::string(field) + " is not one that a pawn just passed";
    return false;
  }
  position.enPassant = {static_cast<std::int16_t>(file), static_cast<std::int16_t>(rank)};
  // Puts the mark on the board in the form BoardSquare describes: no piece, but the colour of the
  // pawn that passed. FenPositionOf later finds the square again by this mark.
  position.board[SquareIndex(file, rank)] = {kNoPiece, passed, 1};
  return true;
}

// A count of digits only, at most `most`; false for anything else.
bool ReadCount(std::string_view field, std::int32_t most, std::int32_t& value) {
  // Nine digits give at most 999999999, which fits in 32 bits, so the sum below cannot overflow.
  // Leading zeros count towards the nine.
  if (field.empty() || field.size() > 9) return false;
  std::int32_t read = 0;
  for (const char c : field) {
    if (!IsDigit(c)) return false;
    read = read * 10 + (c - '0');
  }
  if (read > most) return false;
  value = read;
  return true;
}

bool ReadClocks(const std::vector<std::string_view>& fields, FenPosition& position,
                std::string& reason) {
  // These values stand when the text ends before the clocks, as with a FEN of four fields.
  position.halfMoveClock = 0;
  position.moveNumber = 1;
  if (fields.size() > 4 && !ReadCount(fields[4], 999999999, position.halfMoveClock)) {
    reason = "the half-move clock " + Quoted(fields[4]) + " is not a count";
    return false;
  }
  if (fields.size() > 5) {
    if (!ReadCount(fields[5], kFenMoveNumberMax, position.moveNumber)) {
      reason = "the move number " + Quoted(fields[5]) + " is not a number from 1 to " +
               std::to_string(kFenMoveNumberMax);
      return false;
    }
    // ReadCount sets no lower bound, so 0 gets through and is raised to 1 here.
    if (position.moveNumber == 0) position.moveNumber = 1;
  }
  return true;
}

bool SideNotToMoveInCheck(const FenPosition& fen) {
  // Only the board is copied over; the other members of Position keep their defaults for this one
  // question.
  Position position;
  position.board = fen.board;
  return position.IsKingAttacked(false, Opponent(fen.side));
}

}  // namespace

bool ReadFenPlacement(std::string_view field, std::array<BoardSquare, 64>& board,
                      std::string& reason) {
  std::array<BoardSquare, 64> read{};
  int rank = 8;
  int file = 1;
  // file is the next square to fill, so 9 means exactly eight squares are taken. In 4P3 it goes
  // from 1 to 5, 6 and 9. The lambda sets the reason itself when the rank is not full.
  const auto rankIsFull = [&] {
    if (file == 9) return true;
    reason = "rank " + std::to_string(rank) + " of the placement does not hold eight squares";
    return false;
  };
  for (const char c : field) {
    if (c == '/') {
      if (!rankIsFull()) return false;
      if (rank == 1) {
        reason = "the placement has more than eight ranks";
        return false;
      }
      --rank;
      file = 1;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      // Past 9 the lambda cannot return true, so this sets the reason and refuses: p8 takes file
      // to 2 and then to 10.
      if (file > 9) return rankIsFull();
    } else {
      const PieceKind kind = KindOfLetter(c);
      if (kind == kNoPiece) {
        reason = "the placement holds " + Quoted({&c, 1}) + ", which is no piece";
        return false;
      }
      if (file > 8) return rankIsFull();
      read[SquareIndex(file, rank)] = {kind, c == AsciiLower(c) ? kBlack : kWhite, 0};
      ++file;
    }
  }
  // A slash checks the rank it closes, but the last rank has none after it, so reaching rank 1 and
  // filling it are tested after the loop. An empty field ends here, with rank still 8.
  if (rank != 1) {
    reason = "the placement has fewer than eight ranks";
    return false;
  }
  if (!rankIsFull()) return false;
  // The caller's board is written only here, so a refusal leaves it as it was.
  board = read;
  return true;
}

bool ReadFenPlacementAndSide(std::string_view fen, FenPosition& position, std::string& reason) {
  // A fresh record, so the castling, en-passant and clock members of the caller's position are
  // reset to their defaults on success.
  FenPosition read;
  if (!ReadFirstFields(Fields(fen), read, reason)) return false;
  position = read;
  return true;
}

bool ReadFen(std::string_view fen, FenPosition& position, std::string& reason) {
  const std::vector<std::string_view> fields = Fields(fen);
  FenPosition read;
  if (!ReadFirstFields(fields, read, reason)) return false;
  if (fields.size() > 6) {
    reason = "it has more than six fields";
    return false;
  }
  const std::string_view none = "-";
  // A missing field is read as "-", the same path as a written one. The castling and en-passant
  // readers rely on the board and side read above.
  if (!ReadCastling(fields.size() > 2 ? fields[2] : none, read, reason) ||
      !ReadEnPassant(fields.size() > 3 ? fields[3] : none, read, reason) ||
      !ReadClocks(fields, read, reason)) {
    return false;
  }
  if (SideNotToMoveInCheck(read)) {
    reason =
        std::string("the side not to move, ") + SideName(Opponent(read.side)) + ", is in check";
    return false;
  }
  position = read;
  return true;
}

std::string FenPlacement(const std::array<BoardSquare, 64>& board) {
  static constexpr std::string_view kLetters = " PNBRQK";
  std::string field;
  for (int rank = 8; rank >= 1; --rank) {
    int empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const BoardSquare& square = board[static_cast<std::size_t>(SquareIndex(file, rank))];
      if (!square.HoldsPiece()) {
        ++empty;
        continue;
      }
      // A run of empty squares is written when a piece ends it or, after the inner loop, when the
      // rank does. A lone pawn on e4 gives 4P3.
      if (empty > 0) field += static_cast<char>('0' + empty);
      empty = 0;
      // The blank at index 0 lines the letters up with the PieceKind values; the test keeps a
      // larger value from indexing past the king.
      const char letter = square.piece <= kKing ? kLetters[square.piece] : '?';
      field += square.colour == kBlack ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    if (empty > 0) field += static_cast<char>('0' + empty);
    if (rank > 1) field += '/';
  }
  return field;
}

std::string WriteFen(const FenPosition& position) {
  std::string fen = FenPlacement(position.board);
  fen += position.side == kBlack ? " b " : " w ";
  std::string castling;
  for (const Colour side : {kWhite, kBlack}) {
    const CastlingRooks& rooks = position.rooks[side == kBlack ? 1 : 0];
    // The king's wing goes first, though CastlingRooks stores the queen's first; this yields KQkq
    // and, by files, HAha.
    for (const auto& [file, letter] : {std::pair{rooks.kingSide, 'k'}, {rooks.queenSide, 'q'}}) {
      if (file == 0) continue;
      // File letters name the rook exactly, even when it is not the outermost on its wing, where K
      // or Q would be read back as another rook.
      const char named = position.chess960 ? static_cast<char>('a' + file - 1) : letter;
      castling += side == kWhite ? static_cast<char>(named - 'a' + 'A') : named;
    }
  }
  fen += castling.empty() ? "-" : castling;
  fen += ' ';
  const Square passed = position.enPassant;
  fen += passed.file == 0 ? "-" : SquareName(passed.file, passed.rank);
  fen += ' ' + std::to_string(position.halfMoveClock) + ' ' + std::to_string(position.moveNumber);
  return fen;
}

FenPosition FenPositionOf(const Position& position, std::int32_t halfMoveClock,
                          std::int32_t moveNumber) {
  FenPosition fen;
  fen.board = position.board;
  fen.side = position.SideToMove();
  fen.chess960 = position.chess960;
  fen.halfMoveClock = halfMoveClock;
  fen.moveNumber = moveNumber;
  for (int index = 0; index < 64; ++index) {
    // The en-passant square is recovered from the board's mark; without one, it stays (0, 0),
    // which WriteFen prints as "-".
    if (position.board[static_cast<std::size_t>(index)].epMark != 0) {
      fen.enPassant = {static_cast<std::int16_t>(FileOfIndex(index)),
                       static_cast<std::int16_t>(RankOfIndex(index))};
    }
  }
  for (const Colour side : {kWhite, kBlack}) {
    const std::size_t s = side == kBlack ? 1 : 0;
    const CastlingFlags& flags = position.castlingFlags[s];
    const CastlingRooks& rooks = position.castlingRooks[s];
    const int back = side == kWhite ? 1 : 8;
    // The flags alone are not enough: the king must also be found on its back rank, or ReadFen
    // would refuse the right when reading the text back.
    bool kingAtHome = false;
    for (int file = 1; file <= 8; ++file) {
      if (position.At(file, back).Holds(kKing, side)) kingAtHome = true;
    }
    const bool canCastle = !flags.castled && !flags.kingMoved && kingAtHome;
    const auto keeps = [&](bool rookMoved, std::int16_t file) {
      // The rook's square is looked at only after the flags allow the right. A rook that was
      // captured at home fails this test even if its flag was never set.
      return canCastle && !rookMoved && position.At(file, back).Holds(kRook, side);
    };
    // The order is that of CastlingRooks, the queen's wing first, with aRookMoved belonging to the
    // queen's wing and hRookMoved to the king's, also in Chess960.
    fen.rooks[s] = {keeps(flags.aRookMoved, rooks.queenSide) ? rooks.queenSide : std::int16_t{0},
                    keeps(flags.hRookMoved, rooks.kingSide) ? rooks.kingSide : std::int16_t{0}};
  }
  return fen;
}

std::string FenRefusal(std::string_view fen, std::string_view reason) {
  return "Bad FEN (" + std::string(fen) + "): " + std::string(reason);
}

}  // namespace zorvex
