/*
 * Works out how many games and lines come before each chunk, though chunks may be counted in any
 * order; Place waits until its chunk has been added to the totals.
 */
#include "collection/chunk_numbering.h"

namespace zorvex {

void ChunkNumbering::Count(std::int64_t chunk, const Before& holds) {
  const std::lock_guard lock(mutex_);
  holds_[chunk] = holds;
  const std::int64_t counted = next_;
  // If chunk 1 is counted before chunk 0, it waits in holds_ until 0 arrives, and this loop then
  // places both.
  for (auto next = holds_.find(next_); next != holds_.end(); next = holds_.find(next_)) {
    before_[next_++] = total_;
    total_.games += next->second.games;
    total_.lines += next->second.lines;
    holds_.erase(next);
  }
  if (next_ > counted) counted_.notify_all();
}

ChunkNumbering::Before ChunkNumbering::Place(std::int64_t chunk) {
  std::unique_lock lock(mutex_);
  counted_.wait(lock, [&] { return next_ > chunk; });
  const auto mine = before_.find(chunk);
  const Before before = mine->second;
  // The entry is removed here, so Place may be called only once for each chunk.
  before_.erase(mine);
  return before;
}

std::int64_t ChunkNumbering::Games() const {
  const std::lock_guard lock(mutex_);
  return total_.games;
}

}  // namespace zorvex
