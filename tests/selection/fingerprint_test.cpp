// The fingerprint of a game's replayed positions, as --unique compares
// games by it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "program/error_report.h"
#include "selection/game_judge.h"
#include "selection_games.h"

namespace zorvex {
namespace {

std::vector<std::uint64_t> Fingerprints(const std::string& fileText) {
  const GameStore games = testing::ReadGames(fileText);
  Criteria criteria;
  EXPECT_TRUE(testing::ReadCriteria({{"--unique", ""}}, criteria));
  const ErrorReporterScope reporter;
  GameJudge judge(criteria);
  std::vector<std::uint64_t> prints;
  for (std::int64_t number = 1; number <= games.Count(); ++number) {
    const Judgement judgement = judge.Judge(games.Game(number));
    EXPECT_TRUE(judgement.meets);
    prints.push_back(judgement.fingerprint);
  }
  return prints;
}

// Games with the same sequence of replayed positions share a fingerprint
// whatever their notation, tags and result, and a bad game counts the
// positions it reached before its bad move.
TEST(Fingerprint, IsTheSameForTheSamePositions) {
  const std::vector<std::uint64_t> prints = Fingerprints(
      "[Event \"a\"]\n1.e4 e5 2.Nf3 Nc6 3.Bb5 1-0\n"
      "[Event \"b\"]\n1. e2e4 e7e5 2. g1f3 b8c6 3. f1b5 0-1\n"
      "[White \"c\"]\n1.e4 e5 2.Nf3 Nc6 3.Bb5 *\n"
      "[Event \"d\"]\n1.e4 e5 2.Nf3 Nc6 3.Bb5 Zz9 4.O-O 1-0\n");
  ASSERT_EQ(prints.size(), 4u);
  for (const std::uint64_t print : prints) EXPECT_EQ(print, prints[0]);
}

// Any difference in the sequence gives another fingerprint: one ply more or
// less, the same final position by another order, the same moves with the
// plies of the two sides exchanged, and no move at all.
TEST(Fingerprint, DiffersForOtherSequences) {
  const std::vector<std::uint64_t> prints = Fingerprints(
      "1.e4 e5 2.Nf3 Nc6 *\n"
      "1.e4 e5 2.Nf3 *\n"
      "1.e4 e5 2.Nf3 Nc6 3.Bb5 *\n"
      "1.Nf3 Nc6 2.e4 e5 *\n"
      "1.e4 Nc6 2.Nf3 e5 *\n"
      "1.Nf3 Nf6 2.Ng1 Ng8 *\n"
      "1.Nf3 Nf6 2.Ng1 Ng8 3.Nf3 Nf6 4.Ng1 Ng8 *\n"
      "[Event \"no moves\"]\n1.e2 *\n");
  ASSERT_EQ(prints.size(), 8u);
  for (std::size_t a = 0; a < prints.size(); ++a) {
    for (std::size_t b = a + 1; b < prints.size(); ++b) {
      EXPECT_NE(prints[a], prints[b]) << "games " << a + 1 << " and " << b + 1;
    }
  }
}

}  // namespace
}  // namespace zorvex
