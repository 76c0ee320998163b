// Every game of the clean real collections replays token by token to its last
// move. The games are cut out of the files by a small reader of this test's
// own: a game is the lines up to the one whose last word is a result.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "movetext/move_token.h"
#include "support/chess/position_setup.h"
#include "support/game_files.h"

namespace zorvex {
namespace {

using testing::MoveWords;
using testing::Placement;
using testing::SamplePath;
using testing::TestPosition;

constexpr int kPlyLimit = 255;

bool IsResultWord(std::string_view w) {
  return w == "1-0" || w == "0-1" || w == "1/2-1/2" || w == "*";
}

std::string LastWord(std::string_view line) {
  const std::size_t end = line.find_last_not_of(" \t\r");
  if (end == std::string_view::npos) return "";
  const std::size_t start = line.find_last_of(" \t", end);
  return std::string(line.substr(start == std::string_view::npos ? 0 : start + 1,
                                 end - (start == std::string_view::npos ? 0 : start + 1) + 1));
}

// The move tokens of each game, at most maxGames of them.
std::vector<std::vector<std::string>> ReadGames(const std::string& path, std::size_t maxGames) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::vector<std::vector<std::string>> games;
  std::string line;
  std::string moves;
  bool inHeaderComment = false;
  bool first = true;
  while (games.size() < maxGames && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first && line.rfind("{", 0) == 0) inHeaderComment = true;
    first = false;
    if (inHeaderComment) {
      if (line.find('}') != std::string::npos) inHeaderComment = false;
      continue;
    }
    if (line.rfind("[", 0) == 0) continue;
    moves += line;
    moves += ' ';
    if (IsResultWord(LastWord(line))) {
      games.push_back(MoveWords(moves));
      moves.clear();
    }
  }
  return games;
}

struct Collection {
  const char* file;
  std::size_t games;
  long plies;  // replayed plies, at most 255 per game
};

class RealGames : public ::testing::TestWithParam<Collection> {};

TEST_P(RealGames, ReplayToTheirLastMove) {
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  const Collection& c = GetParam();
  const auto games = ReadGames(SamplePath(c.file), c.games);
  ASSERT_EQ(games.size(), c.games);
  TestPosition pos;
  long plies = 0;
  int failures = 0;
  for (std::size_t g = 0; g < games.size(); ++g) {
    pos.Reset();
    const std::size_t count = std::min<std::size_t>(games[g].size(), kPlyLimit);
    for (std::size_t i = 0; i < count; ++i) {
      const std::string& token = games[g][i];
      if (!ApplyMoveToken(pos, token)) {
        ADD_FAILURE() << c.file << " game " << g + 1 << " ply " << i + 1 << " '" << token
                      << "' code " << static_cast<int>(pos.move.error) << " on " << Placement(pos);
        ++failures;
        break;
      }
      ++plies;
    }
    ASSERT_LT(failures, 10) << "stopping after ten failing games";
  }
  EXPECT_EQ(plies, c.plies);
}

INSTANTIATE_TEST_SUITE_P(Samples, RealGames,
                         ::testing::Values(Collection{"pgnmentor-carlsen-kasparov-tal.pgn", 4000,
                                                      366019},
                                           Collection{"twic-01-232games.pgn", 232, 19777},
                                           Collection{"pgn-extract-eco-lines.pgn", 2014, 20697}));

TEST(RealGames, FirstTwicGamePassesThroughTheExpectedPositions) {
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  const auto games = ReadGames(SamplePath("twic-01-232games.pgn"), 1);
  ASSERT_EQ(games.size(), 1u);
  TestPosition pos;
  std::vector<std::string> placements;
  for (const std::string& token : games[0]) {
    ASSERT_TRUE(ApplyMoveToken(pos, token)) << token;
    placements.push_back(Placement(pos));
  }
  ASSERT_EQ(placements.size(), 91u);
  // After 5...dxc6, 20...b4, 29.gxf8=Q+ and 46.dxe4.
  EXPECT_EQ(placements[9], "r1bqk2r/ppp2ppp/2p2n2/2b1p3/4P3/3P1N2/PPP2PPP/RNBQK2R");
  EXPECT_EQ(placements[39], "r3rbk1/pbp2qpp/2p1np2/5N1P/1p2P1P1/2NPBQ2/PPP5/2KR3R");
  EXPECT_EQ(placements[56], "r4Qk1/1bp2q1p/5pp1/p7/1p2P1P1/3P1Q2/PP6/2KR3R");
  EXPECT_EQ(placements[90], "2b5/7R/4k1p1/8/3QP1q1/Pp6/1P6/1K6");
  // Castling long moved the rook from a1 to d1 without a rook flag.
  EXPECT_TRUE(pos.castlingFlags[0].castled);
  EXPECT_FALSE(pos.castlingFlags[0].aRookMoved);
}

}  // namespace
}  // namespace zorvex
