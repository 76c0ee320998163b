#pragma once
// Opening a game file, or a selection of one, into the main window's list:
// load, sort when Sort on Open is set, flag shared positions, and have the
// whole grid repainted.

#include <functional>
#include <string>

#include "gamelist/game_list.h"
#include "ui/main_window_state.h"
#include "ui/windowing.h"

namespace zorvex::ui {

// Fills the list from the named file and derives its grid measures; a file
// that cannot be loaded ends the program inside it. False when the user
// stopped the load: the list is then as it was.
using GameLoader =
    std::function<bool(const std::string& fileName, GameList& list, Windowing& windowing)>;

// Loads openFileName under the wait cursor; a load the user stopped leaves
// the window as it was, and the answer is false. Leaves zoom and the current
// game, needs a new save name, and sorts with the channel mode of the present
// colour filters. A pending zoom survives, and with it the cursor it restores.
bool OpenFile(MainWindowState& state, Windowing& windowing, const GameLoader& load);

// Fills the list from a selection of a file; false when it loaded nothing
// and left the list as it was.
using SelectionLoader = std::function<bool(GameList& list, Windowing& windowing)>;

// Opens a selection as OpenFile opens a file, under the wait cursor; when
// the loader declines, the window stays as it was and the answer is false.
bool OpenSelection(MainWindowState& state, Windowing& windowing, const SelectionLoader& load);

}  // namespace zorvex::ui
