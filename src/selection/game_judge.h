#pragma once
// Judging one game by the criteria that look at the game alone: its tags,
// its result token and its replayed positions. Judging needs nothing from
// other games, so games are judged on any thread, each thread with a judge
// of its own; what depends on the games before (--unique, --skip, --first)
// is the GameChooser's, in file order.
//
// A game that cannot be replayed is judged on the positions it reached
// before its bad move, and the plies it replays are the plies before it.

#include <cstdint>
#include <memory>

#include "collection/game_choice.h"
#include "pgn/game_view.h"
#include "selection/criteria.h"

namespace zorvex {

// meets: the game meets every criterion that looks at it alone.
// fingerprint: with --unique, for a game that meets the criteria, the
// fingerprint of its sequence of replayed positions
// (positions_fingerprint.h); 0 otherwise.
using Judgement = GameJudgement;

class GameJudge final : public GameJudging {
 public:
  // The criteria must outlive the judge; they are only read.
  explicit GameJudge(const Criteria& criteria);
  ~GameJudge() override;
  GameJudge(const GameJudge&) = delete;
  GameJudge& operator=(const GameJudge&) = delete;

  // Replays the game only when a criterion needs its positions or their
  // count, and only as far as the criteria need: a game ruled out by its tags
  // is not replayed, and the replay stops once every criterion on the
  // positions is decided (with --unique, at the end). ErrorReporter must be
  // set while it replays.
  Judgement Judge(const GameView& game) override;

 private:
  class Replay;

  bool MeetsTags(const GameView& game) const;

  const Criteria& criteria_;
  // Present when the criteria replay games.
  std::unique_ptr<Replay> replay_;
};

}  // namespace zorvex
