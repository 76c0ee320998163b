#pragma once
// Mapping a client point to what it points at: the area of the grid, the row
// (game) and the ply.

#include <cstdint>

#include "gamelist/game_list.h"
#include "ui/grid_geometry.h"
#include "ui/main_window_state.h"
#include "ui/windowing.h"

namespace zorvex::ui {

// Tested in this order; "elsewhere" is the area below, the ruler included.
enum class ClickRegion { MarkColumn, Grid, Excess, Elsewhere };

ClickRegion RegionAt(const GridRects& rects, Point at);

// The row at height y: one pixel a row, or one cell a row from zoomTop when
// zoomed. A point below the last row gives the last row; 0 for an empty list.
std::int16_t RowAt(const ListState& list, bool zoomed, int y);

// The row under mousePoint, which also becomes the current game.
std::int16_t GameAt(MainWindowState& state);

// The ply of the column at x in the grid (from 1); 0 in the excess area.
std::int16_t PlyAt(const ListState& list, ClickRegion region, int x);

// The first row of the zoomed view for a click at y in the unzoomed grid:
// that row comes to the middle of the view, the view never starts above row 1.
std::int16_t ZoomTopFor(const ListState& list, int y);

// Zooms in for a click at y in the unzoomed grid and lays the grid out anew.
void ZoomInAt(MainWindowState& state, int y);

}  // namespace zorvex::ui
