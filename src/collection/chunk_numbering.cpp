#include "collection/chunk_numbering.h"

namespace zorvex {

ChunkNumbering::Before ChunkNumbering::Count(std::int64_t chunk, const Before& holds) {
  std::unique_lock lock(mutex_);
  holds_[chunk] = holds;
  for (auto next = holds_.find(next_); next != holds_.end(); next = holds_.find(next_)) {
    before_[next_++] = total_;
    total_.games += next->second.games;
    total_.lines += next->second.lines;
    holds_.erase(next);
  }
  counted_.notify_all();
  counted_.wait(lock, [&] { return next_ > chunk; });
  const auto mine = before_.find(chunk);
  const Before before = mine->second;
  before_.erase(mine);
  return before;
}

std::int64_t ChunkNumbering::Games() const {
  const std::lock_guard lock(mutex_);
  return total_.games;
}

}  // namespace zorvex
