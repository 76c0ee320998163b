#pragma once
// Sorting the rows of the game list over the move range. Whole entries are
// exchanged; their arrays and marks travel with them.

#include "gamelist/channel_mode.h"
#include "gamelist/game_list.h"
#include "gamelist/range_order.h"

namespace zorvex {

// Sorts rows lo..hi in place with a quicksort on the middle row. Equal
// entries come out in the order these exact partition steps leave them, so
// the order of equal games is reproducible, though not the file order.
void SortRows(GameList& list, int lo, int hi, RowLess less, const SortOrder& order);

// Sorts rows 1..count by the list's range: backward from fromPly when sortBack
// is set, forward otherwise, comparing colours in the given channel mode. The
// sameAsAbove flags are left as they were (see RefreshSameAsAbove).
void SortList(GameList& list, const ChannelMode& mode);

}  // namespace zorvex
