// The tags of a stored game as the selection reads them.

#include "selection/game_tags.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "selection_games.h"

namespace zorvex {
namespace {

using Tags = std::vector<std::pair<std::string, std::string>>;

Tags TagsOf(const GameView& game) {
  Tags tags;
  ForEachTag(game, [&tags](std::string_view name, std::string_view value) {
    tags.emplace_back(name, value);
  });
  return tags;
}

// Tags stand on lines of their own or several to a line, values keep their
// escapes and brackets; what is not a tag line (a comment before the moves,
// the moves themselves) holds no tags.
TEST(GameTags, AreTheTagsOfTheLinesBeforeMoveOne) {
  const GameStore games = testing::ReadGames(
      "[Event \"Match [Game 2]\"] [Site \"Reykjavik\"]\n"
      "[White \"Fischer, \\\"Bobby\\\"\"]\n"
      "[Black\"Spassky\"]\n"
      "{[Annotator \"A comment\"]}\n"
      "[Round \"\"]\n"
      "[Broken value]\n"
      "1.e4 [Date \"1972\"] e5 1-0\n");
  ASSERT_EQ(games.Count(), 1);
  const Tags expected = {{"Event", "Match [Game 2]"},
                         {"Site", "Reykjavik"},
                         {"White", "Fischer, \\\"Bobby\\\""},
                         {"Black", "Spassky"},
                         {"Round", ""}};
  EXPECT_EQ(TagsOf(games.Game(1)), expected);
}

TEST(GameTags, GameWithoutTagsHasNone) {
  const GameStore games = testing::ReadGames("1.e4 e5 *\n");
  ASSERT_EQ(games.Count(), 1);
  EXPECT_TRUE(TagsOf(games.Game(1)).empty());
}

}  // namespace
}  // namespace zorvex
