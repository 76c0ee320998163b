/*
 * Flips row marks and recomputes order bars directly in the list's rows, which are numbered from
 * 1.
 */
#include "ui/row_marks.h"

#include <algorithm>
#include <cmath>

namespace zorvex::ui {

void InvertMark(GameList& list, std::int16_t row) {
  std::uint8_t& marked = list.Row(row).marked;
  marked = marked ? 0 : 1;
}

std::int16_t InvertAndAdvance(GameList& list, std::int16_t currentGame) {
  const std::int16_t count = list.state.count;
  if (count < 1) return currentGame;
  // With 5 rows and a current game of 9, row 5 is inverted and 5 is returned.
  const std::int16_t row = std::min(currentGame, count);
  InvertMark(list, row);
  return std::min(static_cast<std::int16_t>(row + 1), count);
}

void RenumberOrderBars(GameList& list) {
  const int count = list.state.count;
  for (int row = 1; row <= count; ++row) {
    // For 3 rows the bars are 13, 27 and 40.
    list.Row(row).orderBar = static_cast<std::uint8_t>(std::nearbyint(40.0 * row / count));
  }
}

}  // namespace zorvex::ui
