/*
 * Builds a GameList straight from vectors, so a test can state its positions without loading a
 * game file. Repeated goes through Colours, and ListOf copies such lines into the list's entries.
 */
#include "support/gamelist/list_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace zorvex::testing {

GameLine Repeated(int plies, PositionColour colour) {
  return Colours(std::vector<PositionColour>(static_cast<std::size_t>(plies), colour));
}

GameLine Colours(std::vector<PositionColour> colours) {
  GameLine line;
  line.keys.assign(colours.size(), 0);
  line.colours = std::move(colours);
  return line;
}

GameList ListOf(const std::vector<GameLine>& games) {
  GameList list;
  PrepareEntries(list);
  EXPECT_LE(games.size(), static_cast<std::size_t>(kMaxListedGames));
  list.state.count = static_cast<std::int16_t>(games.size());
  // Rows count from 1 and the vector from 0: row 1 takes games[0].
  for (int row = 1; row <= list.state.count; ++row) {
    const GameLine& game = games[static_cast<std::size_t>(row - 1)];
    EXPECT_EQ(game.colours.size(), game.keys.size());
    // keptCount is a uint8_t, in which 256 positions would become 0.
    EXPECT_LE(game.colours.size(), 255u);
    GameEntry& entry = list.Row(row);
    entry.gameNumber = static_cast<std::int16_t>(row);
    entry.plyCount = static_cast<std::int16_t>(game.colours.size());
    entry.keptCount = static_cast<std::uint8_t>(game.colours.size());
    entry.marked = game.marked;
    // Comes after the counts, as the entry is all it is given to size the arrays by, and before
    // the copies that fill them.
    AllocatePositionArrays(entry);
    std::copy(game.colours.begin(), game.colours.end(), entry.colours.get());
    std::copy(game.keys.begin(), game.keys.end(), entry.keys.get());
  }
  return list;
}

// Rows that now hold games 3, 1 and 2 give {3, 1, 2}, which shows how a list from ListOf was
// reordered.
std::vector<int> GameOrder(const GameList& list) {
  std::vector<int> order;
  for (int row = 1; row <= list.state.count; ++row) order.push_back(list.Row(row).gameNumber);
  return order;
}

}  // namespace zorvex::testing
