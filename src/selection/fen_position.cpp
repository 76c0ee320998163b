#include "selection/fen_position.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace zorvex {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// The next field of the text after `at`, blanks and tabs between fields.
std::string_view NextField(std::string_view text, std::size_t& at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  const std::size_t start = at;
  while (at < text.size() && !IsSpace(text[at])) ++at;
  return text.substr(start, at - start);
}

PieceKind KindOfLetter(char lower) {
  switch (lower) {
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

bool ReadPlacement(std::string_view placement, TargetPosition& target) {
  int rank = 8;
  int file = 1;
  std::array<int, 2> kings{};
  for (const char c : placement) {
    if (c == '/') {
      if (file != 9 || rank == 1) return false;
      --rank;
      file = 1;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 9) return false;
    } else {
      const bool white = c >= 'A' && c <= 'Z';
      const PieceKind kind = KindOfLetter(white ? static_cast<char>(c - 'A' + 'a') : c);
      if (kind == kNoPiece || file > 8) return false;
      if (kind == kPawn && (rank == 1 || rank == 8)) return false;
      const std::size_t side = white ? 0 : 1;
      target.board.bytes[BoardSnapshot::Index(file, rank, 0)] = kind;
      target.board.bytes[BoardSnapshot::Index(file, rank, 1)] = white ? kWhite : kBlack;
      ++target.pieces[side];
      if (kind == kKing) ++kings[side];
      if (kind == kPawn) {
        ++target.pawns[side];
        if (rank == (white ? 2 : 7)) {
          target.homePawns.push_back(static_cast<std::uint8_t>(8 * (rank - 1) + file - 1));
        }
      }
      ++file;
    }
  }
  return rank == 1 && file == 9 && kings[0] == 1 && kings[1] == 1;
}

}  // namespace

bool ReadFenPosition(std::string_view fen, TargetPosition& target) {
  std::size_t at = 0;
  const std::string_view placement = NextField(fen, at);
  const std::string_view side = NextField(fen, at);
  TargetPosition read;
  if (!ReadPlacement(placement, read)) return false;
  if (side == "w") {
    read.side = kWhite;
  } else if (side == "b") {
    read.side = kBlack;
  } else {
    return false;
  }
  target = std::move(read);
  return true;
}

}  // namespace zorvex
