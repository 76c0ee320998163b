#include "cli/placement_text.h"

#include "chess/chess_types.h"

namespace zorvex::cli {

namespace {

char PieceLetter(std::uint8_t piece, std::uint8_t colour) {
  constexpr std::string_view kLetters = "?pnbrqk";
  const char letter = piece < kLetters.size() ? kLetters[piece] : '?';
  return colour == kWhite && letter != '?' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace

void AppendPlacement(std::string& out, const BoardSnapshot& board) {
  // At most 8 characters a rank and 7 slashes.
  char text[71];
  std::size_t length = 0;
  for (int rank = 8; rank >= 1; --rank) {
    char empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const std::uint8_t piece = board.Piece(file, rank);
      if (piece == kNoPiece) {
        ++empty;
        continue;
      }
      if (empty > 0) text[length++] = static_cast<char>('0' + empty);
      empty = 0;
      text[length++] = PieceLetter(piece, board.Colour(file, rank));
    }
    if (empty > 0) text[length++] = static_cast<char>('0' + empty);
    if (rank > 1) text[length++] = '/';
  }
  out.append(text, length);
}

}  // namespace zorvex::cli
