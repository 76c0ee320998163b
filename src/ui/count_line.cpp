/*
 * Words the count line from the selection's counts and the number of listed games, and draws it
 * only for a list that holds a selection.
 */
#include "ui/count_line.h"

namespace zorvex::ui {

std::string SelectionCountLine(const SelectionCounts& counts, std::int16_t listed) {
  // The listed games follow the skipped ones: 380 skipped and 380 listed give 381 to 760.
  const std::int64_t first = counts.skipped + 1;
  const std::int64_t last = counts.skipped + listed;
  std::string line = listed == 1 ? "game " + std::to_string(first)
                                 : "games " + std::to_string(first) + "-" + std::to_string(last);
  // The skipped games are not in counts.chosen, so the total adds both.
  line += " of " + std::to_string(counts.skipped + counts.chosen) + " chosen of ";
  if (counts.stoppedEarly) line += "the first ";
  return line + std::to_string(counts.gamesRead);
}

void DrawCountLine(const GameList& list, Windowing& windowing) {
  if (!list.selection) return;
  windowing.ClientContext()->DrawText(kCountLineAt.x, kCountLineAt.y,
                                      SelectionCountLine(*list.selection, list.state.count));
}

}  // namespace zorvex::ui
