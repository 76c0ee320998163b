/*
 * Works out the channel mode from the colour filters, keeps it in the state and sorts in that
 * mode.
 */
#include "ui/sort_by_range.h"

#include "gamelist/sort_rows.h"

namespace zorvex::ui {

void SortByRange(MainWindowState& state) {
  const ColourFilters& f = state.filters;
  state.channelMode = ComputeChannelMode(f.fullColours, f.dropBlue, f.dropGreen, f.dropRed);
  SortList(state.list, state.channelMode);
}

}  // namespace zorvex::ui
