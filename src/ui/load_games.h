#pragma once
// Loading a file into the main window's list: the reader's notices in the
// console, a countdown while the listed games are replayed, and the grid
// measures derived from the sort range.

#include <chrono>
#include <string>

#include "gamelist/game_list.h"
#include "gamelist/list_loading.h"
#include "gamelist/list_window.h"
#include "selection/criteria.h"
#include "ui/load_progress.h"
#include "ui/windowing.h"

namespace zorvex::ui {

// Loads the file into the list (list_loading.h) and derives the grid
// measures from toPly. Each notice of the reader is shown in the console and
// followed by its pause; a countdown is drawn at (100, 100) while the games
// are replayed. A file that cannot be loaded, or a move that cannot be
// replayed, is shown in a message box captioned "Error", after which the
// program halts with 999.
void LoadGames(const std::string& fileName, GameList& list, ListWindow& window);
// The same for a name read as the naming says: with FileNaming::CommandLine,
// "-" reads the standard input.
void LoadGamesNamed(const std::string& fileName, FileNaming naming, GameList& list,
                    ListWindow& window);

// LoadGames for the window, which the user may stop: the file is read into a
// list of its own, under a progress dialog once the reading has gone on for
// half a second, and takes the place of the list's only when it has been
// loaded. False when the user pressed Cancel: the list is then as it was.
bool LoadGamesUnlessCancelled(const std::string& fileName, GameList& list, Windowing& windowing);
// The same with the dialog after `delay`.
bool LoadGamesWithProgress(const std::string& fileName, GameList& list, Windowing& windowing,
                           std::chrono::milliseconds delay);

// How a failed load ends the program: the text in a message box captioned
// "Error", then the halt with 999.
[[noreturn]] void EndWithLoadError(ListWindow& window, const std::string& text);

// What a selection that cannot be shown does: end the program as a failed
// load does (a selection named when the program starts), or tell why in a
// message box captioned "Error" and leave the list as it was (one asked for
// in the window).
enum class SelectionFailure { Ends, KeepsList };

// Judges every game of the file by the criteria on every processor and loads
// the first MaxGames chosen games (selection_loading.h) as LoadGamesNamed
// loads a file's, the reader's notices about the whole file shown first.
// When the file cannot be read, or no game is chosen ("No games to get"),
// nothing is loaded and the failure does as it says; true once the list
// holds the chosen games. A move that cannot be replayed among the listed
// games ends the program as in a load.
bool LoadSelection(const std::string& fileName, FileNaming naming, const Criteria& criteria,
                   SelectionFailure failure, GameList& list, ListWindow& window);
// The same for a file on disk, under a progress dialog once the choice has
// gone on for `delay`; false, with the list as it was and nothing shown, when
// the user pressed Cancel.
bool LoadSelectionWithProgress(const std::string& fileName, const Criteria& criteria,
                               SelectionFailure failure, GameList& list, Windowing& windowing,
                               std::chrono::milliseconds delay = kProgressDelay);

}  // namespace zorvex::ui
