#pragma once
// Which games of a collection go on from the reading to the replay. A run
// without a filter replays every game it reads.

#include "pgn/game_view.h"

namespace zorvex {

class GameFilter {
 public:
  virtual ~GameFilter() = default;
  // Whether the game is replayed: a property of the game alone, since the
  // games of a chunk are numbered only when they are handed back. Called on
  // the replaying threads, several at a time.
  virtual bool Chooses(const GameView& game) const = 0;
};

}  // namespace zorvex
