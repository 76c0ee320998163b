#pragma once
// How far a run over a whole collection has come, counted as its results are
// handed over in file order: for a view of its progress on another thread.

#include <atomic>
#include <cstdint>
#include <string>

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

// What a view of the progress says: "12.5 MB of 50.0 MB (25%), 40000 games,
// 1.20 M plies/s, 0:03 left" after `seconds` of work. `total` is -1 when the
// size of the input is not known; a run that counts no plies tells games per
// second, and while no game is counted the games are left out.
std::string ProgressText(std::int64_t read, std::int64_t total, std::int64_t games,
                         std::int64_t plies, double seconds);

}  // namespace zorvex
