/*
 * Places the box from the grid's height, clears a band around it and writes the text.
 */
#include "ui/info_box.h"

#include <algorithm>

#include "ui/cell_colours.h"
#include "ui/grid_geometry.h"

namespace zorvex::ui {

namespace {

constexpr int kLowestTop = 394;

}  // namespace

Rect InfoBoxRect(int gridHeight) {
  // A grid 200 pixels high puts the box at 210 to 260; from a height of 384 on, the top stays at
  // 394.
  const int top = std::min(gridHeight + 10, kLowestTop);
  return {10, top, 630, top + 50};
}

void ShowInfoBox(Windowing& windowing, int gridHeight, std::string_view text) {
  const Rect box = InfoBoxRect(gridHeight);
  const std::unique_ptr<DrawingContext> dc = windowing.ClientContext();
  dc->FillRect({0, box.top - 3, kClientWidth, box.bottom + 3}, kRgbWhite);
  dc->DrawWrappedText(box, text);
}

}  // namespace zorvex::ui
