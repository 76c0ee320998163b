#pragma once
// The part of a selection that depends on the games before: --unique leaves
// out a game that replays as an earlier one, --skip leaves out the first
// games, --first ends the choice. One chooser takes the judgements of a run's
// games in file order.
//
// They apply in that order: a game that meets the criteria and is no twin of
// an earlier such game counts for --skip and --first, so --skip and --first
// page through the same list of games; a twin of a game that --skip left out
// stays out.

#include <cstdint>
#include <unordered_set>

#include "selection/criteria.h"
#include "selection/game_judge.h"

namespace zorvex {

class GameChooser {
 public:
  explicit GameChooser(const Criteria& criteria);

  // Whether the game of the judgement, the next in file order, is chosen.
  bool Take(const Judgement& judgement);
  // Whether --first games are chosen: no later game can be.
  bool Done() const { return first_ > 0 && chosen_ >= first_; }
  std::int64_t Chosen() const { return chosen_; }

 private:
  const bool unique_;
  const std::int64_t skip_;
  const std::int64_t first_;
  std::int64_t skipped_ = 0;
  std::int64_t chosen_ = 0;
  // The fingerprints of the games that met the criteria, twins left out.
  std::unordered_set<std::uint64_t> seen_;
};

}  // namespace zorvex
