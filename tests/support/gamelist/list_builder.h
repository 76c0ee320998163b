#pragma once
// Game lists for tests, built from the kept positions of each game.

#include <cstdint>
#include <vector>

#include "gamelist/game_list.h"

namespace zorvex::testing {

struct GameLine {
  std::vector<PositionColour> colours;  // ply 1 first
  std::vector<std::int32_t> keys;       // same length as colours
  std::uint8_t marked = 0;
};

// `plies` positions, all of one colour and key 0.
GameLine Repeated(int plies, PositionColour colour);
// The given colours with key 0 at every ply.
GameLine Colours(std::vector<PositionColour> colours);

// Row i holds game i, numbered i, with keptCount = its number of positions.
GameList ListOf(const std::vector<GameLine>& games);

// The gameNumber of rows 1..count, top down.
std::vector<int> GameOrder(const GameList& list);

}  // namespace zorvex::testing
