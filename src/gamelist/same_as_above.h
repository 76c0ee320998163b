#pragma once

#include "gamelist/game_list.h"

namespace zorvex {

// Recomputes every row's sameAsAbove flags for the current order: ply j of
// row i is flagged when row i - 1 has the same colour and the same key at ply
// j. Row 1 is never flagged.
void RefreshSameAsAbove(GameList& list);

}  // namespace zorvex
