#pragma once
// The numbering of chunks split on many threads: each chunk's games are
// numbered, and its notices placed, after the games and lines of every chunk
// before it, whichever thread split those and whenever.

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

namespace zorvex {

class ChunkNumbering {
 public:
  // What the chunks before a chunk hold.
  struct Before {
    std::int64_t games = 0;
    std::int64_t lines = 0;
  };

  // Counts chunk `chunk` (each from 0 once) with the games and lines it
  // holds.
  void Count(std::int64_t chunk, const Before& holds);
  // What the chunks before a counted chunk hold, once each of them is
  // counted; asked once for each chunk.
  Before Place(std::int64_t chunk);

  // The games of the chunks counted one after another from the first.
  std::int64_t Games() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable counted_;
  // The chunks counted one after another so far, and what they hold.
  std::int64_t next_ = 0;
  Before total_;
  // What the chunks counted out of turn hold, and what the chunks before
  // each counted chunk hold while it waits for it.
  std::map<std::int64_t, Before> holds_;
  std::map<std::int64_t, Before> before_;
};

}  // namespace zorvex
