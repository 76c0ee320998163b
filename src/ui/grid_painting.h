#pragma once
// Drawing the grid: every cell a solid fill. PaintGrid draws the excess area,
// the rows top down, the area below and then the margin; it gives way to a
// waiting left-button press after any row, leaving `painting` set so that
// later paint requests draw nothing until it is cleared. PaintMargin draws
// the mark column with the order bars and the ply ruler, and clears it.

#include "ui/main_window_state.h"
#include "ui/windowing.h"

namespace zorvex::ui {

void PaintGrid(MainWindowState& state, Windowing& windowing);

void PaintMargin(MainWindowState& state, Windowing& windowing);

// A rectangle at (x, y) in a context of its own. A width or height below 1
// draws nothing.
void FillBox(Windowing& windowing, int x, int y, int width, int height, Rgb colour);

// A rectangle in the context being drawn into; an empty one draws nothing.
void FillCell(DrawingContext& dc, const Rect& rect, Rgb colour);

}  // namespace zorvex::ui
