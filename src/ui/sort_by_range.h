#pragma once

#include "ui/main_window_state.h"

namespace zorvex::ui {

// Sorts the list over its range in the channel mode of the present colour
// filters, which becomes the mode of the last sort. The shared-position flags
// are left to the caller to refresh.
void SortByRange(MainWindowState& state);

}  // namespace zorvex::ui
