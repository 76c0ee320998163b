#include "colours/position_trail.h"

#include <gtest/gtest.h>

#include <random>

#include "chess/board_scan.h"

namespace zorvex {
namespace {

// Following a game square by square gives the colour and key of the whole
// snapshot at every ply, and tells every square that changed: random moves
// with captures, promotions to kinds the tally does not cover, stray colour
// bytes and en-passant marks, which the snapshot shows as empty squares.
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
          ChangedSquaresPortable(snapshot.bytes.data(), before.bytes.data());
      ASSERT_EQ(changed & ~trail.Changed(), 0u) << "game " << game << ", ply " << ply;
      ASSERT_EQ(colour, ColourOfPosition(snapshot)) << "game " << game << ", ply " << ply;
      ASSERT_EQ(key, PositionKey(weights, snapshot)) << "game " << game << ", ply " << ply;
    }
  }
}

}  // namespace
}  // namespace zorvex
