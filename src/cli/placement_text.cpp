#include "cli/placement_text.h"

#include "chess/chess_types.h"
#include "errors/text_utils.h"

namespace zorvex::cli {

namespace {

char PieceLetter(std::uint8_t piece, std::uint8_t colour) {
  constexpr std::string_view kLetters = "?pnbrqk";
  const char letter = piece < kLetters.size() ? kLetters[piece] : '?';
  return colour == kWhite ? AsciiUpper(letter) : letter;
}

}  // namespace

std::string PlacementText(const BoardSnapshot& board) {
  std::string text;
  text.reserve(71);
  for (int rank = 8; rank >= 1; --rank) {
    int empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const std::uint8_t piece = board.Piece(file, rank);
      if (piece == kNoPiece) {
        ++empty;
        continue;
      }
      if (empty > 0) text.push_back(static_cast<char>('0' + empty));
      empty = 0;
      text.push_back(PieceLetter(piece, board.Colour(file, rank)));
    }
    if (empty > 0) text.push_back(static_cast<char>('0' + empty));
    if (rank > 1) text.push_back('/');
  }
  return text;
}

}  // namespace zorvex::cli
