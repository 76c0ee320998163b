/*
 * Builds game lists and window states in memory, so that window tests need no file. LoadedList
 * fills in the row fields first, because the measures of the grid depend on the longest game found
 * there; ShownState takes over a finished list and derives rectangles and flags from it.
 */
#include "loaded_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "gamelist/same_as_above.h"
#include "ui/grid_geometry.h"

namespace zorvex::testing {

GameList LoadedList(const std::vector<ListedGame>& games, std::int16_t toPly) {
  std::vector<GameLine> lines;
  for (const ListedGame& game : games) lines.push_back(game.line);
  GameList list = ListOf(lines);
  ListState& state = list.state;
  state.toPly = toPly;
  for (int row = 1; row <= state.count; ++row) {
    const ListedGame& game = games[static_cast<std::size_t>(row - 1)];
    GameEntry& entry = list.Row(row);
    entry.result = game.result;
    if (game.plyCount >= 0) entry.plyCount = game.plyCount;
    entry.orderBar = static_cast<std::uint8_t>(std::nearbyint(40.0 * row / state.count));
    state.maxPlyCount = std::max(state.maxPlyCount, entry.plyCount);
  }
  state.cellWidth = static_cast<std::int16_t>(510 / toPly);
  // Also keeps the divisor above zero. With toPly 56 and a longest game of 120 plies the scale is
  // (600 - 504) / 64 = 1.5 pixels a ply.
  if (state.maxPlyCount > toPly) {
    state.excessScale =
        static_cast<double>(600 - state.cellWidth * toPly) / (state.maxPlyCount - toPly);
  }
  state.zoomRows = static_cast<std::int16_t>(std::min(380 / state.cellWidth, int{state.count}));
  return list;
}

GameList UniformList(int n, int plies, PositionColour colour) {
  return LoadedList(
      std::vector<ListedGame>(static_cast<std::size_t>(n), {Repeated(plies, colour)}));
}

ui::MainWindowState ShownState(GameList list) {
  ui::MainWindowState state;
  state.list = std::move(list);
  state.fileOpen = true;
  state.rects = ui::ComputeGridRects(state.list.state, false);
  RefreshSameAsAbove(state.list);
  return state;
}

}  // namespace zorvex::testing
