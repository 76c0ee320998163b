#pragma once
// Which games of a collection a run works on, when the choice of a game may
// depend on the games before it (a twin of an earlier game, the first N, the
// games after the first N). It is made in two steps: each game is judged
// from what it holds alone, on the thread that works on its batch, and the
// judgements are taken in file order as the batches are handed back, where
// what depends on the games before is decided. A run without a choice works
// on every game it reads.

#include <cstdint>
#include <memory>

#include "pgn/game_view.h"

namespace zorvex {

struct GameJudgement {
  // The game meets what is asked of each game alone.
  bool meets = false;
  // What the step in file order needs of a game that meets, beyond that
  // (such as a fingerprint of its positions); 0 when it needs nothing.
  std::uint64_t fingerprint = 0;
};

// Judges games for one thread of a run, which may keep its work areas from
// one game to the next.
class GameJudging {
 public:
  virtual ~GameJudging() = default;
  // ErrorReporter is set while it judges (a judge may replay the game).
  virtual GameJudgement Judge(const GameView& game) = 0;
};

class GameChoice {
 public:
  virtual ~GameChoice() = default;
  // A judge for one of the run's threads.
  virtual std::unique_ptr<GameJudging> MakeJudge() const = 0;
  // Whether the game of the judgement, the next in file order, is chosen.
  // Called on one thread at a time.
  virtual bool Take(const GameJudgement& judgement) = 0;
  // Whether no later game can be chosen: the run reads no further.
  virtual bool Done() const = 0;
};

}  // namespace zorvex
