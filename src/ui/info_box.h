#pragma once
// The description of the clicked game, drawn straight onto the window below
// the grid. It is not part of the grid's painting: the next repaint removes it.

#include <string_view>

#include "ui/windowing.h"

namespace zorvex::ui {

// (10, top) to (630, top + 50), top = gridHeight + 10 but at most 394, so the
// box stays inside the client area under a full list.
Rect InfoBoxRect(int gridHeight);

// Clears the full width of the window in white from three pixels above the
// box to three below it, then draws the text word-wrapped into the box.
void ShowInfoBox(Windowing& windowing, int gridHeight, std::string_view text);

}  // namespace zorvex::ui
