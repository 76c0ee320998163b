#include "cli/placement_text.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "chess/chess_types.h"
#include "errors/text_utils.h"

namespace zorvex::cli {

namespace {

char PieceLetter(std::uint8_t piece, std::uint8_t colour) {
  constexpr std::string_view kLetters = "?pnbrqk";
  const char letter = piece < kLetters.size() ? kLetters[piece] : '?';
  return colour == kWhite ? AsciiUpper(letter) : letter;
}

// The text of a rank for each set of occupied squares (bit f - 1 for file f):
// digits for the runs of empty squares, and the places of the pieces' letters
// in it, file by file.
struct RankShape {
  std::array<char, 8> text{};
  std::uint8_t length = 0;
  std::array<std::uint8_t, 8> letterAt{};
};

constexpr auto kRankShapes = [] {
  std::array<RankShape, 256> shapes{};
  for (std::size_t occupied = 0; occupied < 256; ++occupied) {
    RankShape& shape = shapes[occupied];
    std::uint8_t letters = 0;
    char empty = 0;
    for (std::size_t file = 0; file < 8; ++file) {
      if ((occupied >> file & 1) == 0) {
        ++empty;
        continue;
      }
      if (empty > 0) shape.text[shape.length++] = static_cast<char>('0' + empty);
      empty = 0;
      shape.letterAt[letters++] = shape.length++;
    }
    if (empty > 0) shape.text[shape.length++] = static_cast<char>('0' + empty);
  }
  return shapes;
}();

}  // namespace

std::size_t WritePlacement(const BoardSnapshot& board, char* out) {
  std::size_t length = 0;
  for (int rank = 8; rank >= 1; --rank) {
    const std::uint8_t* square = board.bytes.data() + BoardSnapshot::Index(1, rank, 0);
    unsigned occupied = 0;
    for (unsigned file = 0; file < 8; ++file)
      occupied |= unsigned{square[3 * file] != kNoPiece} << file;
    const RankShape& shape = kRankShapes[occupied];
    std::memcpy(out + length, shape.text.data(), shape.text.size());
    for (unsigned letter = 0; occupied != 0; ++letter, occupied &= occupied - 1) {
      const auto file = static_cast<unsigned>(std::countr_zero(occupied));
      out[length + shape.letterAt[letter]] = PieceLetter(square[3 * file], square[3 * file + 1]);
    }
    length += shape.length;
    if (rank > 1) out[length++] = '/';
  }
  return length;
}

}  // namespace zorvex::cli
