#include "gamelist/position_trail.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "gamelist/board_difference.h"

namespace zorvex {
namespace {

// Every square's three bytes compared one by one.
std::uint64_t ChangedSquaresOneByOne(const std::uint8_t* now, const std::uint8_t* before) {
  std::uint64_t squares = 0;
  for (int square = 0; square < 64; ++square) {
    if (std::memcmp(now + 3 * square, before + 3 * square, 3) != 0) {
      squares |= std::uint64_t{1} << square;
    }
  }
  return squares;
}

TEST(ChangedSquares, EveryByteOfEverySquare) {
  std::mt19937 random(11);
  std::uint8_t before[192] = {};
  for (int round = 0; round < 2000; ++round) {
    std::uint8_t now[192];
    std::memcpy(now, before, sizeof now);
    for (int change = static_cast<int>(random() % 6); change > 0; --change) {
      now[random() % 192] = static_cast<std::uint8_t>(random());
    }
    const std::uint64_t expected = ChangedSquaresOneByOne(now, before);
    ASSERT_EQ(ChangedSquares(now, before), expected);
    ASSERT_EQ(ChangedSquaresPortable(now, before), expected);
    for (const BoardComparison compare : UsableBoardComparisons()) {
      ASSERT_EQ(compare(now, before), expected);
    }
    std::memcpy(before, now, sizeof now);
  }
}

// Following a game square by square gives the colour and key of the whole
// snapshot at every ply, and tells every square that changed: random moves with captures,
// promotions to kinds the tally does not cover, stray colour bytes and en-passant marks, which the
// snapshot shows as empty squares.
TEST(PositionTrail, GivesTheColourAndKeyOfEachSnapshot) {
  KeyWeights weights;
  FillKeyWeights(weights);
  PositionTrail trail(weights);
  std::mt19937 random(5);
  for (int game = 0; game < 20; ++game) {
    Position position;
    position.Reset();
    trail.StartGame();
    for (int ply = 0; ply < 300; ++ply) {
      const auto from = random() % 64;
      const auto to = random() % 64;
      position.board[to] = position.board[from];
      position.board[from] = BoardSquare{};
      const auto odd = random() % 50;
      if (odd == 0) position.board[random() % 64].piece = static_cast<PieceKind>(8 + random() % 9);
      if (odd == 1) position.board[random() % 64].colour = static_cast<Colour>(random() % 5);
      if (odd == 2) position.board[random() % 64] = {kNoPiece, kWhite, 1};
      PositionColour colour = 0;
      std::int32_t key = 0;
      const BoardSnapshot before = trail.Board();
      trail.Next(position, colour, key);
      BoardSnapshot snapshot;
      position.CopyBoard(true, snapshot);
      ASSERT_EQ(trail.Board().bytes, snapshot.bytes) << "game " << game << ", ply " << ply;
      const std::uint64_t changed =
          ChangedSquaresOneByOne(snapshot.bytes.data(), before.bytes.data());
      ASSERT_EQ(changed & ~trail.Changed(), 0u) << "game " << game << ", ply " << ply;
      ASSERT_EQ(colour, ColourOfPosition(snapshot)) << "game " << game << ", ply " << ply;
      ASSERT_EQ(key, PositionKey(weights, snapshot)) << "game " << game << ", ply " << ply;
    }
  }
}

}  // namespace
}  // namespace zorvex
