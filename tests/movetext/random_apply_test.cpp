// Random tokens through the lenient reader on positions reached by play: a
// token is made or leaves board, ply count and castling flags exactly as they
// were, whichever repair or conversion was tried, and every repair chain ends.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "movetext/move_token.h"
#include "support/chess/position_setup.h"
#include "support/chess/random_tokens.h"

namespace zorvex {
namespace {

using testing::Placement;
using testing::TestPosition;
using testing::TokenSource;

TEST(ApplyMoveToken, RandomTokensAreMadeOrLeaveThePositionUnchanged) {
  TokenSource tokens(77);
  TestPosition pos;
  int made = 0;
  for (int game = 0; game < 100; ++game) {
    pos.Reset();
    for (int attempt = 0; attempt < 1500 && pos.plyCount < 150; ++attempt) {
      const std::string token = tokens.Next();
      const auto board = pos.board;
      const auto flags = pos.castlingFlags;
      const std::int16_t plies = pos.plyCount;
      if (ApplyMoveToken(pos, token)) {
        ASSERT_EQ(pos.plyCount, plies + 1) << token;
        ASSERT_EQ(pos.BrokenInvariant(), nullptr) << token << " on " << Placement(pos);
        ASSERT_LE(pos.moveText.size(), kMaxTokenLength);
        ++made;
        continue;
      }
      ASSERT_EQ(pos.plyCount, plies) << token;
      ASSERT_EQ(0, std::memcmp(board.data(), pos.board.data(), sizeof board))
          << "'" << token << "' changed the board to " << Placement(pos);
      ASSERT_EQ(0, std::memcmp(&flags, &pos.castlingFlags, sizeof flags)) << token;
    }
  }
  EXPECT_GT(made, 3000);
}

}  // namespace
}  // namespace zorvex
