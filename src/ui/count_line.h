#pragma once
// The line under the grid that tells, while the list holds a selection of
// its file, which of the chosen games are listed. It sits at the bottom of
// the area below the grid, which the grid's painting leaves white, and is
// drawn with the grid; the information box of a click may cover it until the
// next repaint.

#include <cstdint>
#include <string>

#include "gamelist/game_list.h"
#include "ui/windowing.h"

namespace zorvex::ui {

// Where the line's text begins: under the grid's first column, its top
// 18 pixels above the bottom of the client area.
inline constexpr Point kCountLineAt{40, 425};

// "games 381-760 of 2443 chosen of 8648": the places of the first and the
// last listed game among the chosen games, how many were chosen, how many
// games of the file were judged ("of the first 8648" when --first ended the
// reading); "game 5 of 5 chosen of 8648" when one game is listed.
std::string SelectionCountLine(const SelectionCounts& counts, std::int16_t listed);

// Draws the line when the list holds a selection; nothing otherwise.
void DrawCountLine(const GameList& list, Windowing& windowing);

}  // namespace zorvex::ui
