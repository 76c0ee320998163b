#pragma once
// Where the grid lies on the client area. Rows are one pixel high, or square
// cells of cellWidth pixels when zoomed; the mark column is kMarkWidth pixels
// wide at the left, the excess area runs from the last column to the right
// edge, and the ply ruler sits in the three pixel rows just below the grid.

#include "gamelist/game_list.h"
#include "ui/client_area.h"
#include "ui/windowing.h"

namespace zorvex::ui {

// The area below the grid stops one pixel row short of the client area's
// bottom.
inline constexpr int kBelowBottom = kClientHeight - 1;
inline constexpr int kRulerHeight = 3;

// The four screen areas the painting and the mouse work with.
struct GridRects {
  Rect markRect;
  Rect gridRect;
  Rect excessRect;
  Rect belowRect;
};

// The measures of the grid as currently shown.
struct GridLayout {
  int rowHeight = 1;
  int height = 0;    // H, the grid's height in pixels
  int firstRow = 1;  // rows shown, firstRow..lastRow (none when lastRow < firstRow)
  int lastRow = 0;
  int cellWidth = 0;
  int toPly = 0;
  int gridRight = kMarkWidth;  // 40 + toPly x cellWidth

  // Top pixel row of a shown row.
  int RowTop(int row) const { return (row - firstRow) * rowHeight; }
  // The cell of ply j (from 1) in the row whose top is y.
  Rect Cell(int ply, int y) const {
    const int left = kMarkWidth + (ply - 1) * cellWidth;
    return {left, y, left + cellWidth, y + rowHeight};
  }
};

GridLayout LayoutOf(const ListState& state, bool zoomed);

GridRects ComputeGridRects(const ListState& state, bool zoomed);

}  // namespace zorvex::ui
