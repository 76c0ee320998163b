/*
 * Checks the table of result tokens and the two functions that decide whether a line ends a game.
 * IsTerminatorLine takes a blank-normalised line and also reports the result and token length;
 * LineEndsAGame takes the raw line and must give the same answer. Both are handed the string from
 * BuildAllTokens, all tokens joined without separators.
 */
#include "pgn/result_tokens.h"

#include <gtest/gtest.h>

#include <string>

#include "text/text_utils.h"

namespace zorvex {
namespace {

// The tokens' lengths add up to 68 bytes. The entries at 14 and 15 are compared singly because the
// joined string does not show where one token stops and the next begins.
TEST(ResultTokens, TableInItsOrderWithItsBytes) {
  const std::string all = BuildAllTokens();
  EXPECT_EQ(all.size(), 68u);
  EXPECT_EQ(all,
            "1-01/2-1/21/20-1(1-0)(0-1)(draw)1:00:10.5(DRAW)*DRAWDraw"
            "\xBD\x2D\xBD\xAB\x2D\xBB+-+4:4");
  EXPECT_EQ(ResultTokens[14].token, "\xBD-\xBD");
  EXPECT_EQ(ResultTokens[15].token, "\xAB-\xBB");
}

TEST(IsTerminatorLine, LastWordDecides) {
  struct Case {
    const char* line;
    bool ends;
    ResultCode result;
    std::int16_t tokenLength;
  };
  // The whole last word has to be a token: "1/2-1/2" gives length 7, not the 3 of "1/2". "1-01/2"
  // does occur in the joined string, across two neighbouring tokens, and is still refused. A
  // trailing blank leaves no last word, so "e4 1-0 " ends nothing.
  const Case cases[] = {
      {"1.e4 e5 1-0", true, kWhiteWon, 3},
      {"1-0", true, kWhiteWon, 3},
      {"34.Kg2 1/2-1/2", true, kDrawn, 7},
      {"e4 1/2", true, kDrawn, 3},
      {"e4 0-1", true, kBlackWon, 3},
      {"e4 (0-1)", true, kBlackWon, 5},
      {"e4 1:0", true, kWhiteWon, 3},
      {"e4 0.5", true, kDrawn, 3},
      {"e4 *", true, kNoResult, 1},
      {"e4 Draw", true, kDrawn, 4},
      {"e4 DRAW", true, kDrawn, 4},
      {"e4 (draw)", true, kDrawn, 6},
      {"e4 (DRAW)", true, kDrawn, 6},
      {"e4 \xBD-\xBD", true, kDrawn, 3},
      {"e4 \xAB-\xBB", true, kDrawn, 3},
      {"e4 +-+", true, kDrawn, 3},
      {"e4 4:4", true, kDrawn, 3},
      {"e4 draw", false, kNoResult, 0},
      {"e4 (Draw)", false, kNoResult, 0},
      {"[Result \"1-0\"]", false, kNoResult, 0},
      {"e4 1-0]", false, kNoResult, 0},
      {"", false, kNoResult, 0},
      {"1-0 e4", false, kNoResult, 0},
      {"e4 e5", false, kNoResult, 0},
      {"e4 -", false, kNoResult, 0},  // in the concatenation, but no token
      {"e4 1-01/2", false, kNoResult, 0},
      {"e4 1/2-1/2x", false, kNoResult, 0},  // longer than any token
      {"e4 {1-0}", false, kNoResult, 0},
      // Only a word of at most seven characters can be one.
      {"1/2-1/2", true, kDrawn, 7},
      {"(DRAW)", true, kDrawn, 6},
      {"e41/2-1/2", false, kNoResult, 0},
      {"e4 x1/2-1/2", false, kNoResult, 0},
      {"e4 1-0 ", false, kNoResult, 0},
  };
  const std::string all = BuildAllTokens();
  for (const Case& c : cases) {
    // Starts at a value no case expects, so kNoResult must be written by the call even when the
    // line ends no game.
    ResultCode result = 9;
    std::int16_t tokenLength = 0;
    EXPECT_EQ(IsTerminatorLine(c.line, all, result, tokenLength), c.ends) << c.line;
    EXPECT_EQ(result, c.result) << c.line;
    EXPECT_EQ(tokenLength, c.tokenLength) << c.line;
  }
}

// A line as the file holds it ends a game when the reader's blank-normalised
// line does: the same last word decides, with tabs and blanks around it.
TEST(LineEndsAGame, AsTheNormalisedLine) {
  const std::string all = BuildAllTokens();
  // No expected answers are listed, since each comes from IsTerminatorLine on the normalised copy.
  // "  1-0  " becomes "1-0" there and ends a game, so the raw line must too.
  const char* const lines[] = {
      "1.e4 e5 1-0",
      "1.e4 e5\t1-0",
      "  1-0  ",
      "e4 \t 0-1\t",
      "1-0\t",
      "e4 1-0]",
      "\t[Result \"1-0\"]",
      "e4 1/2-1/2x",
      "e4\t\t*",
      "",
      " \t ",
      "e4 x1/2-1/2",
      "e41/2-1/2",
      "e4 {1-0} ",
      "\t(DRAW)",
      "e4 +-+ \t",
      "1-0 e4",
      "e4 \xBD-\xBD",
      "34.Kg2\t1/2-1/2 ",
  };
  for (const char* line : lines) {
    std::string normalised = line;
    NormalizeBlanks(normalised);
    ResultCode result = kNoResult;
    std::int16_t tokenLength = 0;
    EXPECT_EQ(LineEndsAGame(line, all), IsTerminatorLine(normalised, all, result, tokenLength))
        << "'" << line << "'";
  }
}

}  // namespace
}  // namespace zorvex
