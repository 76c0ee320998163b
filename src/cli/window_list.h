#pragma once
// The game list as the main window holds it right after File > Open, with
// the sort settings and colour filters chosen beforehand: the options the
// list and render commands share.

#include <span>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "selection/criteria.h"
#include "ui/cell_colours.h"
#include "ui/main_window_state.h"
#include "ui/sort_transfer.h"
#include "ui/windowing.h"

namespace zorvex::cli {

// --from MOVE, --to MOVE, --back, --no-sort, --drop CHANNELS, and the
// options of a selection.
std::span<const OptionRule> ListOptionRules();
inline constexpr std::string_view kListSynopsis =
    "[--from MOVE] [--to MOVE] [--back] [--no-sort] [--drop CHANNELS] [CRITERIA]";

struct ListSettings {
  // What OK in Sort Settings would take, the texts uncut.
  ui::SortTransfer transfer;
  // What the Colors menu would have left.
  ui::ColourFilters filters;
  // A criterion was given: the list holds the chosen games, as the window
  // opens a selection.
  bool selection = false;
  Criteria criteria;
};

// The settings from the options; false, with the problem, for a --from or
// --to that is not a move from 1w to 128w (a move number and "w" or "b"), a
// --from after the --to, or a --drop that is not a comma list of blue, green
// and red, or a criterion that does not read. (The Sort Settings dialog
// itself reads any text, as it always has.)
bool ReadListSettings(const ParsedArguments& arguments, ListSettings& settings,
                      std::string& problem);

// Applies the settings as the Sort Settings dialog's OK and the Colors menu
// do, then opens the file as File > Open does, or the selection of it as
// the window opens one named on its command line. A file that cannot be
// loaded, one of which no game is chosen, or a bad move among the listed
// games, ends the program with its message shown by the windowing.
void OpenAsWindow(const std::string& fileName, const ListSettings& settings,
                  ui::MainWindowState& state, ui::Windowing& windowing);

}  // namespace zorvex::cli
