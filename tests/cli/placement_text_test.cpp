#include "cli/placement_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <string_view>

namespace zorvex::cli {
namespace {

// The placement of a snapshot written square by square.
std::string PlainPlacement(const BoardSnapshot& board) {
  constexpr std::string_view kKinds = "?pnbrqk";
  std::string text;
  for (int rank = 8; rank >= 1; --rank) {
    int empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const std::uint8_t kind = board.bytes[BoardSnapshot::Index(file, rank, 0)];
      const std::uint8_t colour = board.bytes[BoardSnapshot::Index(file, rank, 1)];
      if (kind == 0) {
        ++empty;
        continue;
      }
      if (empty > 0) text += static_cast<char>('0' + empty);
      empty = 0;
      const char letter = kind < kKinds.size() ? kKinds[kind] : '?';
      text += colour == 1 && letter != '?' ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    if (empty > 0) text += static_cast<char>('0' + empty);
    if (rank > 1) text += '/';
  }
  return text;
}

std::uint64_t SquaresThatDiffer(const BoardSnapshot& now, const BoardSnapshot& before) {
  std::uint64_t squares = 0;
  for (int square = 0; square < 64; ++square) {
    if (std::memcmp(now.bytes.data() + 3 * square, before.bytes.data() + 3 * square, 3) != 0) {
      squares |= std::uint64_t{1} << square;
    }
  }
  return squares;
}

std::string Written(PlacementWriter& writer, const BoardSnapshot& board, std::uint64_t changed) {
  std::array<char, kMaxPlacementText> out{};
  const std::size_t length = writer.Write(board, changed, out.data());
  EXPECT_LE(length, out.size());
  return std::string(out.data(), length);
}

// Each board one change or a few after the one before, told only the squares
// that may differ (now and then more than those): pieces moving and taken,
// kinds without a letter, stray colour bytes, full ranks and empty ones.
TEST(PlacementWriter, WritesEachBoardOfASequenceAsItsSquaresGive) {
  std::mt19937 random(7);
  PlacementWriter writer;
  BoardSnapshot board{};
  // The first board is made whole whatever the changes say.
  for (int file = 1; file <= 8; ++file) {
    board.bytes[BoardSnapshot::Index(file, 1, 0)] = 4;
    board.bytes[BoardSnapshot::Index(file, 1, 1)] = 1;
  }
  ASSERT_EQ(Written(writer, board, 0), "8/8/8/8/8/8/8/RRRRRRRR");
  for (int step = 0; step < 20000; ++step) {
    const BoardSnapshot before = board;
    for (int change = 1 + static_cast<int>(random() % 3); change > 0; --change) {
      const auto square = static_cast<int>(random() % 64);
      const auto odd = random() % 20;
      board.bytes[3 * square] = static_cast<std::uint8_t>(odd == 0 ? random() : random() % 7);
      board.bytes[3 * square + 1] = static_cast<std::uint8_t>(odd == 1 ? random() : random() % 3);
    }
    std::uint64_t changed = SquaresThatDiffer(board, before);
    if (random() % 4 == 0) changed |= std::uint64_t{1} << (random() % 64);
    ASSERT_EQ(Written(writer, board, changed), PlainPlacement(board)) << "step " << step;
  }
}

}  // namespace
}  // namespace zorvex::cli
