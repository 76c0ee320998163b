/*
 * Sorts the list rows by recursive partitioning, with the direction chosen once in SortList and
 * passed down as a function.
 */
#include "gamelist/sort_rows.h"

#include <utility>

namespace zorvex {

void SortRows(GameList& list, int lo, int hi, RowLess less, const SortOrder& order) {
  int i = lo;
  int j = hi;
  // This view refers to the entry's arrays, so it still shows the same game after a swap moves the
  // middle row.
  const EntryPositions pivot = list.Row((lo + hi) / 2);
  do {
    while (less(list.Row(i), pivot, order)) ++i;
    while (less(pivot, list.Row(j), order)) --j;
    if (i <= j) {
      if (i != j) std::swap(list.Row(i), list.Row(j));
      ++i;
      --j;
    }
  } while (i < j);
  if (lo < j) SortRows(list, lo, j, less, order);
  if (i < hi) SortRows(list, i, hi, less, order);
}

void SortList(GameList& list, const ChannelMode& mode) {
  if (list.state.count < 1) return;
  const SortOrder order{list.state.fromPly, mode};
  SortRows(list, 1, list.state.count, list.state.sortBack ? BackwardLess : ForwardLess, order);
}

}  // namespace zorvex
