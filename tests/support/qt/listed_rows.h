#pragma once
// For tests that click a game: where a game of the file stands in the
// window's list.

#include <gtest/gtest.h>

#include <cstdint>

#include "gamelist/game_list.h"

namespace zorvex::testing {

// The top pixel row (from 0) of the game with this number in the file, in
// the unzoomed grid.
inline int PixelRowOf(const GameList& list, std::int16_t gameNumber) {
  for (int row = 1; row <= list.state.count; ++row) {
    if (list.Row(row).gameNumber == gameNumber) return row - 1;
  }
  ADD_FAILURE() << "game " << gameNumber << " not listed";
  return 0;
}

}  // namespace zorvex::testing
