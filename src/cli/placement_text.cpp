#include "cli/placement_text.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "chess/chess_types.h"
#include "text/text_utils.h"

namespace zorvex::cli {

namespace {

// The letter of each piece kind byte, Black's and then White's.
constexpr auto kLetters = [] {
  std::array<std::array<char, 256>, 2> letters{};
  constexpr std::string_view kKinds = "?pnbrqk";
  for (std::size_t kind = 0; kind < 256; ++kind) {
    const char letter = kind < kKinds.size() ? kKinds[kind] : '?';
    letters[0][kind] = letter;
    letters[1][kind] = AsciiUpper(letter);
  }
  return letters;
}();

char PieceLetter(std::uint8_t piece, std::uint8_t colour) {
  return kLetters[colour == kWhite ? 1 : 0][piece];
}

// For each of the three 8-byte words of a rank and each set of its bytes
// that hold something, the files (bit f - 1) whose kind byte is among them.
constexpr auto kFilesOfBytes = [] {
  std::array<std::array<std::uint8_t, 256>, 3> files{};
  for (std::size_t word = 0; word < 3; ++word) {
    for (std::size_t bytes = 0; bytes < 256; ++bytes) {
      for (std::size_t byte = 0; byte < 8; ++byte) {
        const std::size_t at = 8 * word + byte;
        if ((bytes >> byte & 1) != 0 && at % 3 == 0) {
          files[word][bytes] = static_cast<std::uint8_t>(files[word][bytes] | 1u << (at / 3));
        }
      }
    }
  }
  return files;
}();

// Bit j for each byte j of x that is not zero.
unsigned NonzeroBytes(std::uint64_t x) {
  x |= x >> 4;
  x |= x >> 2;
  x |= x >> 1;
  return static_cast<unsigned>(((x & 0x0101010101010101ULL) * 0x0102040810204080ULL) >> 56);
}

// The files of the rank whose square holds a piece.
unsigned OccupiedFiles(const std::uint8_t* rank) {
  unsigned files = 0;
  for (std::size_t word = 0; word < 3; ++word) {
    std::uint64_t bytes;
    std::memcpy(&bytes, rank + 8 * word, sizeof bytes);
    files |= kFilesOfBytes[word][NonzeroBytes(bytes)];
  }
  return files;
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

// The text of one rank's eight squares (24 bytes from file a); returns its
// length.
std::size_t WriteRank(const std::uint8_t* square, char* out) {
  unsigned occupied = OccupiedFiles(square);
  const RankShape& shape = kRankShapes[occupied];
  std::memcpy(out, shape.text.data(), shape.text.size());
  for (unsigned letter = 0; occupied != 0; ++letter, occupied &= occupied - 1) {
    const auto file = static_cast<unsigned>(std::countr_zero(occupied));
    out[shape.letterAt[letter]] = PieceLetter(square[3 * file], square[3 * file + 1]);
  }
  return shape.length;
}

}  // namespace

std::size_t PlacementWriter::Write(const BoardSnapshot& board, std::uint64_t changed, char* out) {
  if (!made_) changed = ~std::uint64_t{0};
  made_ = true;
  // Bit 8 * (r - 1) for each rank r with a changed square.
  std::uint64_t ranks = changed;
  ranks |= ranks >> 4;
  ranks |= ranks >> 2;
  ranks |= ranks >> 1;
  ranks &= 0x0101010101010101ULL;
  for (; ranks != 0; ranks &= ranks - 1) {
    const int first = std::countr_zero(ranks);
    Rank& kept = ranks_[static_cast<std::size_t>(first / 8)];
    kept.length =
        static_cast<std::uint8_t>(WriteRank(board.bytes.data() + 3 * first, kept.text.data()));
  }
  std::size_t length = 0;
  for (std::size_t rank = 8; rank > 1; --rank) {
    const Rank& kept = ranks_[rank - 1];
    std::memcpy(out + length, kept.text.data(), kept.text.size());
    length += kept.length;
    out[length++] = '/';
  }
  std::memcpy(out + length, ranks_[0].text.data(), ranks_[0].text.size());
  return length + ranks_[0].length;
}

}  // namespace zorvex::cli
