// Random tokens on positions reached by random play: every token is either
// made or leaves the position exactly as it was, and nothing reads or writes
// outside the board, the history or the candidate list (the sanitizers watch).

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chess/position.h"
#include "support/chess/position_setup.h"
#include "support/chess/random_tokens.h"

namespace zorvex {
namespace {

using testing::Placement;
using testing::TestPosition;
using testing::TokenSource;

TEST(RandomTokens, AreMadeOrLeaveThePositionUnchanged) {
  TokenSource tokens(20240611);
  TestPosition pos;
  int made = 0;
  int checks = 0;
  for (int game = 0; game < 150; ++game) {
    pos.Reset();
    for (int attempt = 0; attempt < 2000 && pos.plyCount < 150; ++attempt) {
      std::string token = tokens.Next();
      const auto board = pos.board;
      const auto flags = pos.castlingFlags;
      const std::int16_t plies = pos.plyCount;
      if (pos.ParseMove(token) && pos.CheckMove()) pos.MakeMove();
      // Add the marks a checking move lacks, so that the mate test runs too.
      for (const char* mark : {"+", "++"}) {
        if (pos.move.error != kCheckNotMarked && pos.move.error != kMateNotMarked) break;
        token = token.substr(0, token.find_first_of("+#!?")) + mark;
        if (pos.ParseMove(token) && pos.CheckMove()) pos.MakeMove();
      }
      if (!pos.move.invalid) {
        ASSERT_EQ(pos.plyCount, plies + 1) << token;
        ASSERT_EQ(pos.BrokenInvariant(), nullptr) << token << " on " << Placement(pos);
        ++made;
        if (pos.move.checkMark) ++checks;
        continue;
      }
      ASSERT_EQ(pos.plyCount, plies) << token;
      ASSERT_EQ(0, std::memcmp(board.data(), pos.board.data(), sizeof board))
          << "'" << token << "' changed the board to " << Placement(pos);
      ASSERT_EQ(0, std::memcmp(&flags, &pos.castlingFlags, sizeof flags)) << token;
      ASSERT_LE(pos.candidateCount, kMaxCandidates);
    }
  }
  // The positions must really move on, and the mate test run, for the test to
  // mean anything.
  EXPECT_GT(made, 5000);
  EXPECT_GT(checks, 50);
}

}  // namespace
}  // namespace zorvex
