#include "gamelist/range_order.h"

#include <algorithm>

namespace zorvex {

namespace {

enum class Ordering { kLess, kEqual, kGreater };

// Both games must have a position at ply.
Ordering ComparePly(const EntryPositions& x, const EntryPositions& y, int ply,
                    const ChannelMode& mode) {
  const std::size_t at = static_cast<std::size_t>(ply - 1);
  const std::uint32_t kx = OrderKey(x.colours[at], mode);
  const std::uint32_t ky = OrderKey(y.colours[at], mode);
  if (kx != ky) return kx < ky ? Ordering::kLess : Ordering::kGreater;
  if (x.keys[at] != y.keys[at]) return x.keys[at] < y.keys[at] ? Ordering::kLess : Ordering::kGreater;
  return Ordering::kEqual;
}

}  // namespace

bool ForwardLess(const EntryPositions& x, const EntryPositions& y, const SortOrder& order) {
  const int n = std::min(x.keptCount, y.keptCount);
  // Plies start at 1; a range start below that reads from ply 1.
  for (int ply = std::max<int>(order.fromPly, 1); ply <= n; ++ply) {
    const Ordering o = ComparePly(x, y, ply, order.mode);
    if (o != Ordering::kEqual) return o == Ordering::kLess;
  }
  return x.keptCount < y.keptCount;
}

bool BackwardLess(const EntryPositions& x, const EntryPositions& y, const SortOrder& order) {
  for (int ply = order.fromPly; ply >= 1; --ply) {
    const bool xHas = x.keptCount >= ply;
    const bool yHas = y.keptCount >= ply;
    if (xHas && yHas) {
      const Ordering o = ComparePly(x, y, ply, order.mode);
      if (o != Ordering::kEqual) return o == Ordering::kLess;
    } else if (xHas != yHas) {
      return yHas;
    }
  }
  return false;
}

}  // namespace zorvex
