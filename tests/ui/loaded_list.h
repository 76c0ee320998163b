#pragma once
// Game lists as a load leaves them, for the window tests: results, order bars
// and the grid measures of the range, with the range settings of a new window.

#include <cstdint>
#include <vector>

#include "gamelist/game_list.h"
#include "support/gamelist/list_builder.h"
#include "ui/main_window_state.h"

namespace zorvex::testing {

struct ListedGame {
  GameLine line;
  std::uint8_t result = 0;
  // Plies of the whole game; the kept positions are those of `line`, which
  // must then hold min(plyCount, toPly) of them. -1: as many as `line`.
  std::int16_t plyCount = -1;
};

// Row i holds game i, numbered i, in file order.
GameList LoadedList(const std::vector<ListedGame>& games, std::int16_t toPly = 56);

// n games of `plies` positions each, all of one colour, results 0.
GameList UniformList(int n, int plies, PositionColour colour);

// A window state showing the list as an open file, unzoomed, with the grid
// rectangles computed and the shared-position flags set.
ui::MainWindowState ShownState(GameList list);

}  // namespace zorvex::testing
