/*
 * Derives the grid's measures from the list state, and from them the four areas for painting and
 * pointing.
 */
#include "ui/grid_geometry.h"

#include <algorithm>

namespace zorvex::ui {

GridLayout LayoutOf(const ListState& state, bool zoomed) {
  GridLayout layout;
  layout.cellWidth = state.cellWidth;
  layout.toPly = state.toPly;
  layout.gridRight = kMarkWidth + state.toPly * state.cellWidth;
  if (zoomed) {
    layout.rowHeight = state.cellWidth;
    layout.height = state.zoomRows * state.cellWidth;
    layout.firstRow = state.zoomTop;
    // The view may reach past the last game: zoomTop 95 with 10 zoomRows and 100 games ends at row
    // 100, not 104, while the height stays ten cells.
    layout.lastRow = std::min(state.zoomTop + state.zoomRows - 1, int{state.count});
  } else {
    layout.height = state.count;
    layout.lastRow = state.count;
  }
  return layout;
}

GridRects ComputeGridRects(const ListState& state, bool zoomed) {
  const GridLayout layout = LayoutOf(state, zoomed);
  const int h = layout.height;
  return {{0, 0, kMarkWidth, h},
          {kMarkWidth, 0, layout.gridRight, h},
          {layout.gridRight, 0, kClientWidth, h},
          {0, h, kClientWidth, kBelowBottom}};
}

}  // namespace zorvex::ui
