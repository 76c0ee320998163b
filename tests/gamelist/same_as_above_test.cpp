#include "gamelist/same_as_above.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/gamelist/list_builder.h"

namespace zorvex {
namespace {

using testing::Colours;
using testing::GameLine;
using testing::ListOf;

std::vector<int> Flags(const GameList& list, int row) {
  const GameEntry& entry = list.Row(row);
  return std::vector<int>(entry.sameAsAbove.get(), entry.sameAsAbove.get() + entry.keptCount);
}

TEST(RefreshSameAsAbove, FlagsPositionsEqualToTheRowAbove) {
  std::vector<GameLine> games = {Colours({1, 2, 3, 4}), Colours({1, 2, 9, 4, 5}),
                                 Colours({1, 2, 9}), Colours({1, 2, 9, 4})};
  // Same colour, different key: not the same position.
  games[3].keys = {0, 7, 0, 0};
  GameList list = ListOf(games);
  // Stale flags from an earlier order must go, in row 1 too.
  for (int row = 1; row <= 4; ++row) list.Row(row).sameAsAbove[0] = 1;
  list.Row(1).sameAsAbove[3] = 1;

  RefreshSameAsAbove(list);

  EXPECT_EQ(Flags(list, 1), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(Flags(list, 2), (std::vector<int>{1, 1, 0, 1, 0}));
  EXPECT_EQ(Flags(list, 3), (std::vector<int>{1, 1, 1}));
  // Only as far as the shorter of the two rows.
  EXPECT_EQ(Flags(list, 4), (std::vector<int>{1, 0, 1, 0}));
}

TEST(RefreshSameAsAbove, SingleRowIsNeverFlagged) {
  GameList list = ListOf({Colours({1, 1})});
  list.Row(1).sameAsAbove[1] = 1;
  RefreshSameAsAbove(list);
  EXPECT_EQ(Flags(list, 1), (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace zorvex
