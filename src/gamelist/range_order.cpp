#include "gamelist/range_order.h"

#include <algorithm>

namespace zorvex {

namespace {

bool SamePosition(const EntryPositions& x, const EntryPositions& y, std::size_t at) {
  return x.colours[at] == y.colours[at] && x.keys[at] == y.keys[at];
}

// For a ply where the two positions differ: the order key of the colour
// decides, then the position key. The order key maps colours one to one, so
// two colours have equal order keys exactly when they are equal themselves.
bool LessAtDifference(const EntryPositions& x, const EntryPositions& y, std::size_t at,
                      const ChannelMode& mode) {
  const std::uint32_t kx = OrderKey(x.colours[at], mode);
  const std::uint32_t ky = OrderKey(y.colours[at], mode);
  if (kx != ky) return kx < ky;
  return x.keys[at] < y.keys[at];
}

// The first index in [from, to) where the positions differ, or `to`. Runs of
// equal plies are the common case between neighbouring games, so blocks of
// four are tested at once.
std::size_t FirstDifference(const EntryPositions& x, const EntryPositions& y, std::size_t from,
                            std::size_t to) {
  std::size_t at = from;
  for (; at + 4 <= to; at += 4) {
    std::uint32_t diff = 0;
    for (std::size_t k = at; k < at + 4; ++k) {
      diff |= (x.colours[k] ^ y.colours[k]) | static_cast<std::uint32_t>(x.keys[k] ^ y.keys[k]);
    }
    if (diff != 0) break;
  }
  while (at < to && SamePosition(x, y, at)) ++at;
  return at;
}

}  // namespace

bool ForwardLess(const EntryPositions& x, const EntryPositions& y, const SortOrder& order) {
  const std::size_t n = std::min(x.keptCount, y.keptCount);
  // Plies start at 1; a range start below that reads from ply 1.
  const std::size_t from = static_cast<std::size_t>(std::max<int>(order.fromPly, 1) - 1);
  if (from < n) {
    const std::size_t at = FirstDifference(x, y, from, n);
    if (at < n) return LessAtDifference(x, y, at, order.mode);
  }
  return x.keptCount < y.keptCount;
}

bool BackwardLess(const EntryPositions& x, const EntryPositions& y, const SortOrder& order) {
  const int shorter = std::min(x.keptCount, y.keptCount);
  const int longer = std::max(x.keptCount, y.keptCount);
  int ply = order.fromPly;
  if (ply > shorter) {
    // The highest ply that only one of the games reaches decides: the game
    // that does not reach it comes first. Plies neither game reaches are
    // passed over.
    if (std::min(ply, longer) > shorter) return x.keptCount < y.keptCount;
    ply = shorter;
  }
  for (; ply >= 1; --ply) {
    const std::size_t at = static_cast<std::size_t>(ply - 1);
    if (!SamePosition(x, y, at)) return LessAtDifference(x, y, at, order.mode);
  }
  return false;
}

}  // namespace zorvex
