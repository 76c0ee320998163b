#pragma once
// A selection as the choice of a whole-collection run (check, positions,
// clean): each thread judges with a GameJudge of its own, and one
// GameChooser takes the judgements in file order.

#include <memory>

#include "collection/game_choice.h"
#include "selection/criteria.h"
#include "selection/game_chooser.h"

namespace zorvex {

class SelectionChoice final : public GameChoice {
 public:
  // The criteria must outlive the choice.
  explicit SelectionChoice(const Criteria& criteria) : criteria_(criteria), chooser_(criteria) {}

  std::unique_ptr<GameJudging> MakeJudge() const override;
  bool Take(const GameJudgement& judgement) override { return chooser_.Take(judgement); }
  bool Done() const override { return chooser_.Done(); }
  std::int64_t Chosen() const { return chooser_.Chosen(); }

 private:
  const Criteria& criteria_;
  GameChooser chooser_;
};

}  // namespace zorvex
