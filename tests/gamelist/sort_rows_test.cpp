/*
 * Pins down the exact row order the list sort yields, ties included: equal games end where the
 * partition swaps leave them, not in their original order. Each test builds a list, sorts it
 * through SortRows or SortList and reads the game numbers back from the top. Where ties are too
 * many to trace by hand, a second quicksort over plain numbers supplies the expected order.
 */
#include "gamelist/sort_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "support/gamelist/list_builder.h"

namespace zorvex {
namespace {

using testing::Colours;
using testing::GameLine;
using testing::GameOrder;
using testing::ListOf;
using testing::Repeated;

void SortForward(GameList& list) { SortRows(list, 1, list.state.count, ForwardLess, SortOrder{}); }

TEST(SortRows, EqualEntriesEndInTheOrderOfThePartitionSteps) {
  // Traced by hand: the rows meet in the middle of the first partition, so
  // the middle row is sorted on both sides of it.
  GameList list = ListOf(std::vector<GameLine>(5, Repeated(3, 0x7F8B08)));
  // Swapping rows 1 and 5, then 2 and 4, gives 5 4 3 2 1 with both indexes on row 3. Rows 1 to 3
  // then become 4 5 3, and rows 3 to 5, now 3 2 1, become 2 3 1.
  SortForward(list);
  EXPECT_EQ(GameOrder(list), (std::vector<int>{4, 5, 2, 3, 1}));
}

// The partition steps written out once more over plain numbers, each carrying
// the number of the game it stands for.
struct Item {
  std::uint32_t value;
  int game;
};

void ReferenceQuicksort(std::vector<Item>& rows, int lo, int hi) {
  int i = lo;
  int j = hi;
  // A copy, since the swaps may move the pivot's row while the scans still compare with it. Both
  // scans stop at equal values, so ties are swapped too.
  const Item pivot = rows[static_cast<std::size_t>((lo + hi) / 2)];
  for (;;) {
    while (rows[static_cast<std::size_t>(i)].value < pivot.value) i = i + 1;
    while (pivot.value < rows[static_cast<std::size_t>(j)].value) j = j - 1;
    if (i <= j) {
      std::swap(rows[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(j)]);
      i = i + 1;
      j = j - 1;
    }
    // Stops also when i equals j, which leaves that row in both halves. One more pass for i == j
    // would turn five equal rows into 4 5 3 1 2 instead of 4 5 2 3 1.
    if (j <= i) break;
  }
  if (lo < j) ReferenceQuicksort(rows, lo, j);
  if (i < hi) ReferenceQuicksort(rows, i, hi);
}

TEST(SortRows, ManyEqualEntriesFollowThePartitionSteps) {
  std::vector<GameLine> games;
  std::vector<Item> reference(1);  // row 0 unused
  std::uint32_t seed = 12345;
  for (int game = 1; game <= 150; ++game) {
    seed = seed * 1103515245u + 12345u;
    // Four values over 150 games guarantee many ties. The shift binds before the mask, so bits 16
    // and 17 are used; the lowest bits of such a generator repeat after a few steps.
    const std::uint32_t value = seed >> 16 & 3;
    games.push_back(Colours({0x7F0000 + value}));
    reference.push_back({0x7F0000 + value, game});
  }
  GameList list = ListOf(games);
  SortForward(list);
  ReferenceQuicksort(reference, 1, 150);

  std::vector<int> expected;
  for (std::size_t row = 1; row < reference.size(); ++row) expected.push_back(reference[row].game);
  EXPECT_EQ(GameOrder(list), expected);

  // The case tells sorts apart: a stable sort leaves another order.
  std::vector<Item> stable(reference.begin() + 1, reference.end());
  // Game numbers are unique, so this restores the original order, which the stable sort then keeps
  // among equal values.
  std::sort(stable.begin(), stable.end(),
            [](const Item& a, const Item& b) { return a.game < b.game; });
  std::stable_sort(stable.begin(), stable.end(),
                   [](const Item& a, const Item& b) { return a.value < b.value; });
  std::vector<int> stableOrder;
  for (const Item& item : stable) stableOrder.push_back(item.game);
  EXPECT_NE(stableOrder, expected);
}

TEST(SortRows, MarksAndArraysTravelWithTheirRows) {
  std::vector<GameLine> games = {Colours({3, 1}), Colours({1, 2}), Colours({2}),
                                 Colours({1, 1, 1})};
  games[0].marked = 1;
  games[2].marked = 1;
  games[1].keys = {0, 42};
  GameList list = ListOf(games);
  std::vector<const PositionColour*> arrays;
  // Row n still holds game n here, so the pointer of game n lands at index n - 1, where the loop
  // below looks it up.
  for (int row = 1; row <= 4; ++row) arrays.push_back(list.Row(row).colours.get());

  SortForward(list);

  ASSERT_EQ(GameOrder(list), (std::vector<int>{4, 2, 3, 1}));
  for (int row = 1; row <= 4; ++row) {
    const GameEntry& entry = list.Row(row);
    const std::size_t game = static_cast<std::size_t>(entry.gameNumber - 1);
    EXPECT_EQ(entry.marked, games[game].marked) << "game " << entry.gameNumber;
    EXPECT_EQ(entry.keptCount, games[game].colours.size());
    EXPECT_EQ(entry.colours.get(), arrays[game]) << "arrays are moved, not copied";
    EXPECT_TRUE(std::equal(games[game].keys.begin(), games[game].keys.end(), entry.keys.get()));
  }
}

TEST(SortList, DirectionAndRangeComeFromTheListState) {
  // Forward from ply 2 the third ply decides; backward from ply 2 the first.
  const std::vector<GameLine> games = {Colours({1, 5, 9}), Colours({2, 5, 3})};
  // Forward from 1, 1 < 2 decides at once; backward from 3, 9 > 3 does. From ply 2 the fives tie,
  // and the direction picks the next ply.
  struct Case {
    bool sortBack;
    std::int16_t fromPly;
    std::vector<int> order;
  } cases[] = {
      {false, 1, {1, 2}},
      {false, 2, {2, 1}},
      {true, 2, {1, 2}},
      {true, 3, {2, 1}},
  };
  for (const Case& c : cases) {
    GameList list = ListOf(games);
    list.state.sortBack = c.sortBack;
    list.state.fromPly = c.fromPly;
    SortList(list, ChannelMode{});
    EXPECT_EQ(GameOrder(list), c.order) << "back " << c.sortBack << " from " << c.fromPly;
  }
}

TEST(SortList, UsesTheChannelModeGiven) {
  GameList list = ListOf({Colours({0x00102030}), Colours({0x00103020})});
  // The plain colour order would put game 1 first. In this mode the equal blue bytes are followed
  // by red, the lowest byte, and 0x20 < 0x30 puts game 2 first.
  SortList(list, ComputeChannelMode(false, false, true, true));
  EXPECT_EQ(GameOrder(list), (std::vector<int>{2, 1}));
}

TEST(SortList, EmptyListIsLeftAlone) {
  GameList list;
  SortList(list, ChannelMode{});
  EXPECT_EQ(list.entries, nullptr);
}

}  // namespace
}  // namespace zorvex
