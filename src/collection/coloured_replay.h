#pragma once
// Replaying a game into the colour and key of each of its positions: the one
// routine behind the grid's cells and the check's signature, so that the
// signature vouches for what the grid shows.

#include <cstdint>

#include "colours/position_colour.h"
#include "colours/position_key.h"
#include "colours/position_trail.h"
#include "pgn/game_view.h"
#include "pgn/replay.h"

namespace zorvex {

// A replayer's position and work areas and the trail of the positions'
// colours and keys, made once and used for every game of a collection.
// ErrorReporter must exist while it replays.
class ColouredReplay {
 public:
  // The weights must outlive the replay.
  explicit ColouredReplay(const KeyWeights& weights) : trail_(weights) {}

  // Replays at most plyLimit plies of the game, calling
  // onPosition(ply, colour, key) after each ply played, and first
  // onPosition(0, colour, key) for the start of a game set up from a FEN.
  template <class OnPosition>
  ReplayOutcome Replay(const GameView& game, std::int16_t plyLimit, OnPosition&& onPosition) {
    trail_.StartGame();
    const auto next = [&](std::int16_t ply, const Position& position) {
      PositionColour colour = 0;
      std::int32_t key = 0;
      trail_.Next(position, colour, key);
      onPosition(ply, colour, key);
    };
    return replayer_.ReplayEach(
        plyLimit, game,
        [&](const GameStart& start, const Position& position) {
          if (start.setUp) next(0, position);
        },
        next);
  }

  // The board of the last position and the squares that changed to reach it.
  const PositionTrail& Trail() const { return trail_; }

 private:
  GameReplayer replayer_;
  PositionTrail trail_;
};

}  // namespace zorvex
