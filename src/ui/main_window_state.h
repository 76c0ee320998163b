#pragma once
// What the main window keeps besides the platform's window: the game list,
// the display options and the state of the mouse work on the grid.

#include <cstdint>
#include <memory>
#include <string>

#include "gamelist/channel_mode.h"
#include "gamelist/game_list.h"
#include "ui/cell_colours.h"
#include "ui/grid_geometry.h"
#include "ui/sort_transfer.h"
#include "ui/windowing.h"

namespace zorvex::ui {

// The cell of the last left click that showed a game's description at a
// ply it reached: the stored game's number and the cell's ply (0: none).
struct ClickedCell {
  std::int16_t game = 0;
  std::int16_t cell = 0;
};

struct MainWindowState {
  // The context the painting routines are drawing into; held only while they
  // draw, so that at most one context is ever open.
  std::unique_ptr<DrawingContext> dc;
  // The cursor to bring back when a pending zoom ends: the window's own arrow
  // until the cross-hair first replaces it.
  Cursor savedCursor = Cursor::Arrow;
  Point mousePoint;              // where a mouse button was last pressed
  std::int16_t currentGame = 0;  // row last clicked, 0 = none
  ClickedCell clicked;
  bool fileOpen = false;
  bool needSaveName = true;  // saving must first ask for a file name
  bool painting = false;     // a painting routine runs or was interrupted
  bool zoomed = false;
  bool zoomPending = false;      // the next left click in the grid zooms
  bool highlightShared = false;  // shared positions drawn yellow
  ColourFilters filters;
  ChannelMode channelMode;  // of the last sort
  GridRects rects;
  std::string openFileName;
  // The file whose games the list holds, for a new selection of it.
  std::string shownFile;
  std::string saveFileName;
  GameList list;
  SortTransfer sortTransfer;
};

}  // namespace zorvex::ui
