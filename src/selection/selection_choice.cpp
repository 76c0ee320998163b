/*
 * Gives each caller a new judge that reads the shared criteria.
 */
#include "selection/selection_choice.h"

#include "selection/game_judge.h"

namespace zorvex {

std::unique_ptr<GameJudging> SelectionChoice::MakeJudge() const {
  return std::make_unique<GameJudge>(criteria_);
}

}  // namespace zorvex
