#pragma once
// Marks and order bars of the rows of the list.

#include <cstdint>

#include "gamelist/game_list.h"

namespace zorvex::ui {

void InvertMark(GameList& list, std::int16_t row);

// Inverts the mark of the current game (kept within the list) and returns the
// game that comes next, the last row staying current at the end of the list.
std::int16_t InvertAndAdvance(GameList& list, std::int16_t currentGame);

// Gives every row the order bar of its present place: Round(40 x row / count),
// halves to even, as the load gives them for the file order.
void RenumberOrderBars(GameList& list);

}  // namespace zorvex::ui
