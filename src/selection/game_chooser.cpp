/*
 * Decides from counters and fingerprints kept between calls; with unique set, insert both tests
 * and records, so taking one judgement twice refuses the second.
 */
#include "selection/game_chooser.h"

namespace zorvex {

GameChooser::GameChooser(const Criteria& criteria)
    : unique_(criteria.unique), skip_(criteria.skip), first_(criteria.first) {}

bool GameChooser::Take(const Judgement& judgement) {
  if (!judgement.meets || Done()) return false;
  if (unique_ && !seen_.insert(judgement.fingerprint).second) return false;
  if (skipped_ < skip_) {
    ++skipped_;
    return false;
  }
  ++chosen_;
  return true;
}

}  // namespace zorvex
