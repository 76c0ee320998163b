// Castling by the rules of Chess960: king and rook end on the squares of the
// standard game's castling from wherever they start.

#include <gtest/gtest.h>

#include "chess/fen.h"
#include "chess/position.h"
#include "support/chess/position_setup.h"

namespace zorvex {
namespace {

using testing::Placement;
using testing::PlayStrict;
using testing::TestPosition;

::testing::AssertionResult SetUp960(Position& pos, const char* fen) {
  // A FEN that cannot be read fails the assertion with the reader's reason, and the position is
  // not touched.
  FenPosition read;
  std::string reason;
  if (!ReadFen(fen, read, reason)) return ::testing::AssertionFailure() << reason;
  // The game is set up as Chess960 whatever the reader found. The case with king and rooks on
  // their standard squares needs this, as the reader takes such a FEN for the standard game.
  pos.SetUp(read, true);
  return ::testing::AssertionSuccess();
}

TEST(Chess960Castling, KingAndRookEndOnTheStandardSquares) {
  struct Case {
    const char* name;
    const char* fen;
    const char* token;
    const char* board;  // nullptr: refused with `code`
    MoveError code;
  };
  // On the king's wing the king ends on the g-file and the rook on the f-file, on the other wing
  // on c and d. So with the king on b1 and the rook on c1, O-O gives Kg1 and Rf1. In the refusal
  // with rooks on a1 and b1 and the king on c1, the king would stay where it is, but its rook
  // leaves for d1 and opens the line from a1.
  const Case cases[] = {
      {"king does not move", "4k3/8/8/8/8/8/8/6KR w H - 0 1", "O-O", "4k3/8/8/8/8/8/8/5RK1",
       kNoMoveError},
      {"king does not move, queen's wing", "4k3/8/8/8/8/8/8/R1K5 w A - 0 1", "O-O-O",
       "4k3/8/8/8/8/8/8/2KR4", kNoMoveError},
      {"rook does not move", "4k3/8/8/8/8/8/8/4KR2 w F - 0 1", "O-O", "4k3/8/8/8/8/8/8/5RK1",
       kNoMoveError},
      {"rook does not move, queen's wing", "4k3/8/8/8/8/8/8/3RK3 w D - 0 1", "O-O-O",
       "4k3/8/8/8/8/8/8/2KR4", kNoMoveError},
      {"rook beside the king", "4k3/8/8/8/8/8/8/RK6 w A - 0 1", "O-O-O", "4k3/8/8/8/8/8/8/2KR4",
       kNoMoveError},
      {"king passes over its rook", "4k3/8/8/8/8/8/8/1KR5 w C - 0 1", "O-O", "4k3/8/8/8/8/8/8/5RK1",
       kNoMoveError},
      {"king ends on the rook's square", "4k3/8/8/8/8/8/8/3K2R1 w G - 0 1", "O-O",
       "4k3/8/8/8/8/8/8/5RK1", kNoMoveError},
      {"king ends on the rook's square, queen's wing", "4k3/8/8/8/8/8/8/2R1K3 w C - 0 1", "0-0-0",
       "4k3/8/8/8/8/8/8/2KR4", kNoMoveError},
      {"Black on both wings", "1r4kr/8/8/8/8/8/8/4K3 b hb - 0 1", "O-O", "1r3rk1/8/8/8/8/8/8/4K3",
       kNoMoveError},
      {"Black, queen's wing", "1r4kr/8/8/8/8/8/8/4K3 b hb - 0 1", "O-O-O", "2kr3r/8/8/8/8/8/8/4K3",
       kNoMoveError},
      {"the standard start", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O",
       "r3k2r/8/8/8/8/8/8/R4RK1", kNoMoveError},
      {"with a check mark", "5k2/8/8/8/8/8/8/1K5R w H - 0 1", "O-O+", "5k2/8/8/8/8/8/8/5RK1",
       kNoMoveError},
      // Refusals.
      {"a square the king passes is attacked", "k3r3/8/8/8/8/8/8/1K5R w H - 0 1", "O-O", nullptr,
       kCastlingThroughAttack},
      {"the square the king ends on is attacked once the rook has gone",
       "4k3/8/8/8/8/8/8/rRK5 w B - 0 1", "O-O-O", nullptr, kCastlingThroughAttack},
      {"in check", "4k3/8/8/8/4b3/8/8/1K5R w H - 0 1", "O-O", nullptr, kOwnKingAttacked},
      {"a piece on the king's way", "4k3/8/8/8/8/8/8/1K3B1R w H - 0 1", "O-O", nullptr,
       kCastlingPathOccupied},
      {"a piece on the rook's way", "4k3/8/8/8/8/8/8/RNK5 w A - 0 1", "O-O-O", nullptr,
       kCastlingPathOccupied},
      {"a piece on the rook's end square", "4k3/8/8/8/8/8/8/R1KB4 w A - 0 1", "O-O-O", nullptr,
       kCastlingPathOccupied},
      {"no right on that wing", "4k3/8/8/8/8/8/8/R1K4R w H - 0 1", "O-O-O", nullptr,
       kCastlingRightLost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPosition pos;
    ASSERT_TRUE(SetUp960(pos, c.fen));
    // Kept to show below that a refused castling has moved neither king nor rook.
    const std::string before = Placement(pos);
    const bool made = PlayStrict(pos, c.token);
    // This must stop the test on a mismatch: the branch below compares with c.board, which is null
    // for a refusal.
    ASSERT_EQ(made, c.board != nullptr) << "code " << static_cast<int>(pos.move.error);
    if (made) {
      EXPECT_EQ(Placement(pos), c.board);
      EXPECT_EQ(pos.BrokenInvariant(), nullptr);
    } else {
      EXPECT_EQ(pos.move.error, c.code);
      EXPECT_EQ(Placement(pos), before);
    }
  }
}

// A right goes with its rook when the rook moves or is taken, and with the
// king when it moves.
TEST(Chess960Castling, RightsGoWithKingAndRook) {
  TestPosition pos;
  ASSERT_TRUE(SetUp960(pos, "1rb3kr/8/8/8/8/8/8/1R4KR w HBhb - 0 1"));
  // One move ends two rights: White's rook has left b1, and Black's rook on b8 is taken.
  ASSERT_TRUE(PlayStrict(pos, "Rxb8"));
  // A refused move does not pass the turn, so Black is still to move and castles on the other wing
  // next.
  EXPECT_FALSE(PlayStrict(pos, "O-O-O"));
  EXPECT_EQ(pos.move.error, kCastlingRightLost);
  ASSERT_TRUE(PlayStrict(pos, "O-O"));
  // The rook goes back to b1, its starting square, but the right it lost does not come back, as
  // the refusal two moves on shows.
  ASSERT_TRUE(PlayStrict(pos, "Rb1"));
  ASSERT_TRUE(PlayStrict(pos, "Rf7"));
  EXPECT_FALSE(PlayStrict(pos, "O-O-O"));
  EXPECT_EQ(pos.move.error, kCastlingRightLost);
  ASSERT_TRUE(PlayStrict(pos, "O-O"));
  // Both kings castled without leaving the g-file: only the rooks went from the h-file to the
  // f-file, and Black's had already gone on to f7.
  EXPECT_EQ(Placement(pos), "2b3k1/5r2/8/8/8/8/8/1R3RK1");
  ASSERT_TRUE(PlayStrict(pos, "Kh8"));
  ASSERT_TRUE(PlayStrict(pos, "Kh1"));
  ASSERT_TRUE(PlayStrict(pos, "Kg8"));
  // White castled above, which used up its last right, and the king has since stepped to h1. The
  // refusal names the lost right, not the squares.
  EXPECT_FALSE(PlayStrict(pos, "O-O"));
  EXPECT_EQ(pos.move.error, kCastlingRightLost);
}

}  // namespace
}  // namespace zorvex
