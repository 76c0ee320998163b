/*
 * Turns client coordinates into areas, rows and plies by undoing the layout's arithmetic, and
 * moves the view for a zoom.
 */
#include "ui/grid_pointing.h"

#include <algorithm>

namespace zorvex::ui {

ClickRegion RegionAt(const GridRects& rects, Point at) {
  if (rects.markRect.Contains(at)) return ClickRegion::MarkColumn;
  if (rects.gridRect.Contains(at)) return ClickRegion::Grid;
  if (rects.excessRect.Contains(at)) return ClickRegion::Excess;
  return ClickRegion::Elsewhere;
}

std::int16_t RowAt(const ListState& list, bool zoomed, int y) {
  // With no rows, the clamp below would have an upper bound under its lower one, which std::clamp
  // does not allow.
  if (list.count < 1) return 0;
  // For y = 25, cells of 10 pixels and zoomTop 50 give row 52; unzoomed it is row 26.
  const int row = zoomed ? y / list.cellWidth + list.zoomTop : y + 1;
  return static_cast<std::int16_t>(std::clamp(row, 1, int{list.count}));
}

std::int16_t GameAt(MainWindowState& state) {
  state.currentGame = RowAt(state.list.state, state.zoomed, state.mousePoint.y);
  return state.currentGame;
}

std::int16_t PlyAt(const ListState& list, ClickRegion region, int x) {
  if (region != ClickRegion::Grid) return 0;
  return static_cast<std::int16_t>((x - kMarkWidth) / list.cellWidth + 1);
}

std::int16_t ZoomTopFor(const ListState& list, int y) {
  // With 20 zoomRows, y = 99 is row 100 and the view starts at 90; y = 3 would give -6 and is
  // raised to 1.
  return static_cast<std::int16_t>(std::max(y + 1 - list.zoomRows / 2, 1));
}

void ZoomInAt(MainWindowState& state, int y) {
  state.zoomed = true;
  state.list.state.zoomTop = ZoomTopFor(state.list.state, y);
  // Needs the new zoomed value, which changes the grid's height.
  state.rects = ComputeGridRects(state.list.state, state.zoomed);
}

}  // namespace zorvex::ui
