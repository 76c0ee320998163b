#include "movetext/ply_notation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zorvex {
namespace {

TEST(MoveNumberOfPly, MoveAndSide) {
  struct Case {
    std::int16_t ply;
    std::int16_t moveNumber;
    std::uint8_t side;
  } cases[] = {
      {1, 1, 1}, {2, 1, 2}, {23, 12, 1}, {24, 12, 2}, {255, 128, 1},
  };
  for (const Case& c : cases) {
    std::int16_t moveNumber = -7;
    std::uint8_t side = 9;
    MoveNumberOfPly(c.ply, moveNumber, side);
    EXPECT_EQ(moveNumber, c.moveNumber) << "ply " << c.ply;
    EXPECT_EQ(side, c.side) << "ply " << c.ply;
  }
}

TEST(TextToPly, RangeTexts) {
  struct Case {
    const char* text;
    std::int16_t ply;
  } cases[] = {
      {"", 1},
      {"1w", 1},
      {"10w", 19},
      {"28b", 56},
      {"35b", 70},
      // No side letter: White's move.
      {"12", 23},
      {"e4", 7},
      // A "b" anywhere makes it Black's move, also inside a move token.
      {"Nb3", 6},
      {"35B", 70},
      // A "b" without a number, or a number below 1, falls back to ply 1.
      {"abc", 1},
      {"b", 1},
      {"0w", 1},
      // Move numbers stop at 250.
      {"250b", 500},
      {"251w", 499},
      {"300b", 500},
      // Leading zeros are part of the number, not a fault.
      {"007w", 13},
      // Beyond 16 bits the number is unreadable, not capped.
      {"32767w", 499},
      {"32768w", 1},
      {"99999999999999999999b", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextToPly(c.text), c.ply) << '"' << c.text << '"';
  }
}

TEST(PlyToText, MoveNumberAndSide) {
  EXPECT_EQ(PlyToText(1), "1w");
  EXPECT_EQ(PlyToText(19), "10w");
  EXPECT_EQ(PlyToText(56), "28b");
  EXPECT_EQ(PlyToText(70), "35b");
  EXPECT_EQ(PlyToText(255), "128w");
}

TEST(PlyToText, ReadsBackAsTheSamePly) {
  for (std::int16_t ply = 1; ply <= 500; ++ply) {
    EXPECT_EQ(TextToPly(PlyToText(ply)), ply) << ply;
  }
}

}  // namespace
}  // namespace zorvex
