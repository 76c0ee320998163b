#pragma once
// How far a run over a whole collection has come, counted as its results are
// handed over in file order: for a view of its progress on another thread.

#include <atomic>
#include <cstdint>

namespace zorvex {

struct RunCounts {
  std::atomic<std::int64_t> games{0};
  // Plies replayed; a run that replays none leaves them 0.
  std::atomic<std::int64_t> plies{0};

  void Add(std::int64_t moreGames, std::int64_t morePlies) {
    games.fetch_add(moreGames, std::memory_order_relaxed);
    plies.fetch_add(morePlies, std::memory_order_relaxed);
  }
};

}  // namespace zorvex
