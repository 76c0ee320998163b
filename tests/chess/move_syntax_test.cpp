/*
 * Checks how ParseMove reads the text of one move into the fields of the current move, without
 * looking at the board. A table pairs tokens with either the full expected reading or the verdict
 * that they cannot be read. Further tests cover the stored text, the side to move, which follows
 * from the ply count, and the clearing of old fields. Whether a readable move is possible is left
 * to CheckMove.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chess/position.h"
#include "support/chess/position_setup.h"

namespace zorvex {
namespace {

using testing::TestPosition;

struct Read {
  bool readable;
  // Piece codes run from 1 for a pawn through knight, bishop, rook and queen to 6 for a king; 7
  // stands for castling.
  int piece = 0;
  // Zero means that the text does not give the value. A pawn move always yields a file: e4 gives 5
  // from its target, and exd5 gives 5 from the letter before the x.
  int fromFile = 0;
  int fromRank = 0;
  int toFile = 0;
  int toRank = 0;
  bool capture = false;
  int promotion = 0;
  // 1 is a rank hint as in R1e2, 2 a file hint as in Nbd7, and 0 no hint.
  int disambiguation = 0;
  // 1 is the king side, 2 the queen side.
  int castling = 0;
  // Set by one or two plus signs, while mateMark needs two. The sign # sets neither and is kept
  // only as annotation.
  bool checkMark = false;
  bool mateMark = false;
  // Always three characters, filled up with spaces on the right.
  const char* annotation = "   ";
};

// The remaining fields do not matter, because they are not compared for unreadable text.
constexpr Read kUnreadable{false};

struct SyntaxCase {
  const char* token;
  Read read;
};

// Readable rows list every field; unreadable rows only the verdict.
const SyntaxCase kSyntaxCases[] = {
    {"e4", {true, 1, 5, 0, 5, 4}},
    {"exd5", {true, 1, 5, 0, 4, 5, true}},
    {"bxc3", {true, 1, 2, 0, 3, 3, true}},
    {"Bxc3", {true, 3, 0, 0, 3, 3, true}},
    {"e8Q", {true, 1, 5, 0, 5, 8, false, 5}},
    {"e8=Q", {true, 1, 5, 0, 5, 8, false, 5}},
    {"e8=Q+", {true, 1, 5, 0, 5, 8, false, 5, 0, 0, true, false, "+  "}},
    {"e8=", {true, 1, 5, 0, 5, 8}},
    {"Nbd7", {true, 2, 2, 0, 4, 7, false, 0, 2}},
    {"R1e2", {true, 4, 0, 1, 5, 2, false, 0, 1}},
    {"Nbxd7", {true, 2, 2, 0, 4, 7, true, 0, 2}},
    {"Nxf3", {true, 2, 0, 0, 6, 3, true}},
    {"Kd1", {true, 6, 0, 0, 4, 1}},
    {"Ng1f3", kUnreadable},
    {"Qh5++", {true, 5, 0, 0, 8, 5, false, 0, 0, 0, true, true, "++ "}},
    {"Qh5#", {true, 5, 0, 0, 8, 5, false, 0, 0, 0, false, false, "#  "}},
    {"Nf3+!?", {true, 2, 0, 0, 6, 3, false, 0, 0, 0, true, false, "+!?"}},
    {"Nf3!!", {true, 2, 0, 0, 6, 3, false, 0, 0, 0, false, false, "!! "}},
    {"Nf3!!!", kUnreadable},
    {"Nf3+++", kUnreadable},
    {"Nf3!?!?", kUnreadable},
    {"Nf3!+", kUnreadable},
    {"Nf3#+", kUnreadable},
    {"Nf3!?+", kUnreadable},
    {"O-O-O+", {true, 7, 0, 0, 0, 0, false, 0, 0, 2, true, false, "+  "}},
    {"O-O", {true, 7, 0, 0, 0, 0, false, 0, 0, 1}},
    {"0-0", {true, 7, 0, 0, 0, 0, false, 0, 0, 1}},
    {"0-0-0", {true, 7, 0, 0, 0, 0, false, 0, 0, 2}},
    {"0-0+", {true, 7, 0, 0, 0, 0, false, 0, 0, 1, true, false, "+  "}},
    {"O-0", kUnreadable},
    {"00", kUnreadable},
    {"o-o", kUnreadable},
    {"O-O-", kUnreadable},
    {"exd6ep", kUnreadable},
    {"e9", {true, 1, 5, 0, 5, 9}},
    {"e", kUnreadable},
    {"", kUnreadable},
    {"ex", kUnreadable},
    {"exd", kUnreadable},
    {"Pe4", kUnreadable},
    {"ne4", kUnreadable},
    {"N3", kUnreadable},
    {"Nxxd7", kUnreadable},
    {"Ne4e", kUnreadable},
    {"e8=q", kUnreadable},
    {"e8=K", kUnreadable},
    {"Nf3=Q", {true, 2, 0, 0, 6, 3, false, 5}},
    {"exd8=Q+!?", {true, 1, 5, 0, 4, 8, true, 5, 0, 0, true, false, "+! "}},
};

// Case matters: bxc3 is a pawn capture from the b file, Bxc3 a bishop move. The square e9 is
// readable because CheckMove is the one that refuses it. Check signs must come before exclamation
// and question marks, so Nf3+!? is read and Nf3!+ is not.
TEST(ParseMove, ReadsTheStrictSyntax) {
  // One position serves all rows, so a field left over from an earlier token would show up in a
  // later one.
  TestPosition pos;
  for (const SyntaxCase& c : kSyntaxCases) {
    SCOPED_TRACE(c.token);
    const bool result = pos.ParseMove(c.token);
    const Move& m = pos.move;
    EXPECT_EQ(result, c.read.readable);
    EXPECT_EQ(m.invalid, !c.read.readable);
    EXPECT_EQ(m.error, c.read.readable ? kNoMoveError : kMoveUnreadable);
    // The side is set for unreadable text as well.
    EXPECT_EQ(m.side, kWhite);
    if (!c.read.readable) continue;
    EXPECT_EQ(m.piece, c.read.piece);
    EXPECT_EQ(m.fromFile, c.read.fromFile);
    EXPECT_EQ(m.fromRank, c.read.fromRank);
    EXPECT_EQ(m.toFile, c.read.toFile);
    EXPECT_EQ(m.toRank, c.read.toRank);
    EXPECT_EQ(m.capture, c.read.capture);
    EXPECT_EQ(m.promotion, c.read.promotion);
    EXPECT_EQ(m.disambiguation, c.read.disambiguation);
    EXPECT_EQ(m.castling, c.read.castling);
    EXPECT_EQ(m.checkMark, c.read.checkMark);
    EXPECT_EQ(m.mateMark, c.read.mateMark);
    // The annotation is a plain character array, so the string is built from its bounds and not
    // from a terminator.
    EXPECT_EQ(std::string(m.annotation.begin(), m.annotation.end()), c.read.annotation);
    EXPECT_EQ(m.epVictim, 0);
  }
}

TEST(ParseMove, KeepsEightCharactersAndTakesTheSideFromThePlyCount) {
  TestPosition pos;
  // An odd ply count means that Black is to move.
  pos.plyCount = 3;
  EXPECT_TRUE(pos.ParseMove("exd8=Q+!?"));
  // The token has nine characters and the last one is dropped, which is why its annotation holds
  // only the plus and the exclamation mark.
  EXPECT_EQ(pos.moveText, "exd8=Q+!");
  EXPECT_EQ(pos.move.side, kBlack);
  EXPECT_FALSE(pos.ParseMove("Ng1f3"));
  // The text is kept even when it cannot be read.
  EXPECT_EQ(pos.moveText, "Ng1f3");
}

TEST(ParseMove, ClearsEveryFieldOfThePreviousMove) {
  TestPosition pos;
  ASSERT_TRUE(pos.ParseMove("Nbxd7++"));
  // Set by hand because reading a move does not produce a victim; the next call must still clear
  // it.
  pos.move.epVictim = 54;
  ASSERT_TRUE(pos.ParseMove("e4"));
  const Move& m = pos.move;
  EXPECT_FALSE(m.capture || m.checkMark || m.mateMark || m.invalid);
  EXPECT_EQ(m.disambiguation, kNoHint);
  EXPECT_EQ(m.epVictim, 0);
  EXPECT_EQ(std::string(m.annotation.begin(), m.annotation.end()), "   ");
}

TEST(ParseMove, LeavesTheBoardAlone) {
  TestPosition pos;
  const auto before = pos.board;
  for (const SyntaxCase& c : kSyntaxCases) pos.ParseMove(c.token);
  EXPECT_EQ(0, std::memcmp(before.data(), pos.board.data(), sizeof before));
  EXPECT_EQ(pos.plyCount, 0);
}

}  // namespace
}  // namespace zorvex
