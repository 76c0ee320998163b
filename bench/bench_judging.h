#pragma once
// What the selection benchmarks share: criteria read from options, and the
// judging of stored games by them.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "collection/game_store.h"
#include "selection/criteria.h"
#include "selection/game_judge.h"

namespace zorvex::bench {

using CriterionOptions = std::vector<std::pair<std::string, std::string>>;

// The criteria of the options; a benchmark's own options always read.
inline Criteria CriteriaOf(const CriterionOptions& options) {
  Criteria criteria;
  for (const auto& [option, value] : options) {
    std::string message;
    if (!AddCriterion(criteria, option, value, message)) std::abort();
  }
  return criteria;
}

// How many of the stored games meet the judge's criteria.
inline std::int64_t GamesMet(GameJudge& judge, const GameStore& games) {
  std::int64_t met = 0;
  for (std::int64_t number = 1; number <= games.Count(); ++number) {
    met += judge.Judge(games.Game(number)).meets ? 1 : 0;
  }
  return met;
}

}  // namespace zorvex::bench
