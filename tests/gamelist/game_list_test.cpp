#include "gamelist/game_list.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

TEST(KeyWeights, MadeOnceForTheList) {
  GameList list;
  EXPECT_EQ(list.weights, nullptr);
  const KeyWeights& first = EnsureKeyWeights(list);
  EXPECT_EQ(first.weights[192], 1163);
  EXPECT_EQ(&EnsureKeyWeights(list), &first);
}

TEST(ListState, StartsWithTheDefaultRange) {
  const ListState s;
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.zoomRows, 0);
  EXPECT_EQ(s.zoomTop, 0);
  EXPECT_EQ(s.maxPlyCount, 0);
  EXPECT_EQ(s.fromPly, 1);
  EXPECT_EQ(s.toPly, 56);
  EXPECT_EQ(s.cellWidth, 0);
  EXPECT_TRUE(s.sortOnOpen);
  EXPECT_FALSE(s.sortBack);
  EXPECT_EQ(s.excessScale, 0.0);
}

TEST(PrepareEntries, AllocatesOnceAndReleasesTheEarlierArrays) {
  GameList list;
  PrepareEntries(list);
  ASSERT_NE(list.entries, nullptr);
  GameEntry* const block = list.entries.get();

  list.state.count = 2;
  for (int row = 1; row <= 3; ++row) {
    list.Row(row).keptCount = 4;
    AllocatePositionArrays(list.Row(row));
  }
  PrepareEntries(list);

  EXPECT_EQ(list.entries.get(), block);
  for (int row = 1; row <= 2; ++row) {
    EXPECT_EQ(list.Row(row).colours, nullptr);
    EXPECT_EQ(list.Row(row).keys, nullptr);
    EXPECT_EQ(list.Row(row).sameAsAbove, nullptr);
  }
  // Rows beyond the earlier count are not touched.
  EXPECT_NE(list.Row(3).colours, nullptr);
}

// Each array has a place of its own for every kept position: what is
// written to one reads back unchanged after the others are filled (and
// AddressSanitizer reports an array that is too short).
TEST(AllocatePositionArrays, OnePerKeptPositionAndClearedFlags) {
  GameEntry entry;
  entry.keptCount = 56;
  AllocatePositionArrays(entry);
  ASSERT_NE(entry.colours, nullptr);
  ASSERT_NE(entry.keys, nullptr);
  ASSERT_NE(entry.sameAsAbove, nullptr);
  for (int k = 0; k < 56; ++k) EXPECT_EQ(entry.sameAsAbove[k], 0) << k;

  for (int k = 0; k < 56; ++k) {
    entry.colours[k] = 0x00FFFFFFu - static_cast<PositionColour>(k);
    entry.keys[k] = -1 - k;
    entry.sameAsAbove[k] = 1;
  }
  for (int k = 0; k < 56; ++k) {
    EXPECT_EQ(entry.colours[k], 0x00FFFFFFu - static_cast<PositionColour>(k)) << k;
    EXPECT_EQ(entry.keys[k], -1 - k) << k;
    EXPECT_EQ(entry.sameAsAbove[k], 1) << k;
  }
}

}  // namespace
}  // namespace zorvex
