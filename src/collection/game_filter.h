#pragma once
// Which games of a collection go on from the reading to the replay. A run
// without a filter replays every game it reads.

#include <cstdint>

#include "pgn/game_view.h"

namespace zorvex {

class GameFilter {
 public:
  virtual ~GameFilter() = default;
  // Whether the game, numbered as the reader stores the games, is replayed.
  // Called on the replaying threads, several at a time.
  virtual bool Chooses(std::int64_t number, const GameView& game) const = 0;
};

}  // namespace zorvex
