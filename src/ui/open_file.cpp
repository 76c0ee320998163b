#include "ui/open_file.h"

#include "gamelist/same_as_above.h"
#include "ui/grid_geometry.h"
#include "ui/sort_by_range.h"

namespace zorvex::ui {

void OpenFile(MainWindowState& state, Windowing& windowing, const GameLoader& load) {
  // Kept apart from savedCursor, which a pending zoom still needs.
  const Cursor before = windowing.SetCursor(Cursor::Wait);
  if (!load(state.openFileName, state.list, windowing)) {
    windowing.SetCursor(before);
    return;
  }
  state.fileOpen = true;
  state.needSaveName = true;
  state.zoomed = false;
  state.currentGame = 0;
  state.rects = ComputeGridRects(state.list.state, state.zoomed);
  if (state.list.state.sortOnOpen) SortByRange(state);
  RefreshSameAsAbove(state.list);
  windowing.RequestRepaint(true);
  windowing.SetCursor(before);
}

}  // namespace zorvex::ui
