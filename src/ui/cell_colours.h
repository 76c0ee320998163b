#pragma once
// The colours the grid is drawn in: a position's colour seen through the
// colour filters and the shared-position highlight, and the colour a row is
// continued in after its last kept position.

#include <cstdint>

#include "colours/position_colour.h"
#include "ui/windowing.h"

namespace zorvex::ui {

inline constexpr Rgb kRgbWhite = 0x00FFFFFF;
inline constexpr Rgb kRgbBlack = 0x00000000;
inline constexpr Rgb kRgbGrey = 0x007F7F7F;
inline constexpr Rgb kRgbRed = 0x000000FF;
inline constexpr Rgb kRgbGreen = 0x0000FF00;
inline constexpr Rgb kRgbYellow = 0x0000FFFF;
inline constexpr Rgb kRgbBlue = 0x00FF0000;

// The channels the Colors menu leaves out of the display and the sort.
struct ColourFilters {
  bool fullColours = true;  // no channel dropped
  bool dropBlue = false;
  bool dropGreen = false;
  bool dropRed = false;
};

// The colour of a cell. A shared position is yellow under the highlight, then
// filtered like any other; if the filters leave it black it turns pure blue,
// so that it stays visible.
Rgb CellColour(PositionColour colour, bool sharedWithAbove, bool highlightShared,
               const ColourFilters& filters);

// The colour a row continues in: white for a White win (1), green for a draw
// (2), black for a Black win (3), otherwise the colour of the row's last cell.
Rgb ResultColour(std::uint8_t result, Rgb lastCell);

}  // namespace zorvex::ui
