/*
 * Marks the plies at which a row repeats the row above it. Flags are only set while comparing, so
 * every row is cleared first; otherwise marks from an earlier order would survive.
 */
#include "gamelist/same_as_above.h"

#include <algorithm>
#include <cstddef>

namespace zorvex {

namespace {

void ClearFlags(GameEntry& entry) {
  std::fill_n(entry.sameAsAbove.get(), entry.keptCount, std::uint8_t{0});
}

void FlagSharedPositions(const GameEntry& above, GameEntry& entry) {
  // Plies beyond the shorter game keep their 0.
  const std::size_t n = std::min(above.keptCount, entry.keptCount);
  for (std::size_t k = 0; k < n; ++k) {
    if (entry.colours[k] == above.colours[k] && entry.keys[k] == above.keys[k]) {
      entry.sameAsAbove[k] = 1;
    }
  }
}

}  // namespace

void RefreshSameAsAbove(GameList& list) {
  const int count = list.state.count;
  for (int row = 1; row <= count; ++row) ClearFlags(list.Row(row));
  for (int row = 2; row <= count; ++row) FlagSharedPositions(list.Row(row - 1), list.Row(row));
}

}  // namespace zorvex
