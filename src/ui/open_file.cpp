#include "ui/open_file.h"

#include "gamelist/same_as_above.h"
#include "ui/grid_geometry.h"
#include "ui/sort_by_range.h"

namespace zorvex::ui {

namespace {

void MarkOpened(MainWindowState& state) {
  state.fileOpen = true;
  state.needSaveName = true;
  state.zoomed = false;
}

// What follows the load of a list: no current game, the grid's rectangles,
// the sort and the shared positions, and a repaint.
void ShowLoadedList(MainWindowState& state, Windowing& windowing) {
  state.currentGame = 0;
  state.clicked = ClickedCell{};
  state.rects = ComputeGridRects(state.list.state, state.zoomed);
  if (state.list.state.sortOnOpen) SortByRange(state);
  RefreshSameAsAbove(state.list);
  windowing.RequestRepaint(true);
}

}  // namespace

bool OpenFile(MainWindowState& state, Windowing& windowing, const GameLoader& load) {
  // Kept apart from savedCursor, which a pending zoom still needs.
  const Cursor before = windowing.SetCursor(Cursor::Wait);
  if (!load(state.openFileName, state.list, windowing)) {
    windowing.SetCursor(before);
    return false;
  }
  MarkOpened(state);
  state.shownFile = state.openFileName;
  ShowLoadedList(state, windowing);
  windowing.SetCursor(before);
  return true;
}

bool OpenSelection(MainWindowState& state, Windowing& windowing, const SelectionLoader& load) {
  const Cursor before = windowing.SetCursor(Cursor::Wait);
  const bool loaded = load(state.list, windowing);
  if (loaded) {
    MarkOpened(state);
    ShowLoadedList(state, windowing);
  }
  windowing.SetCursor(before);
  return loaded;
}

}  // namespace zorvex::ui
