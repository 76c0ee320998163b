/*
 * Picks the grid's colours by masking whole channels out of a value that holds red in its low
 * byte, then green, then blue.
 */
#include "ui/cell_colours.h"

#include "pgn/result_tokens.h"

namespace zorvex::ui {

namespace {

Rgb Filtered(Rgb colour, const ColourFilters& filters) {
  if (filters.fullColours) return colour;
  if (filters.dropBlue) colour &= 0x0000FFFF;
  if (filters.dropGreen) colour &= 0x00FF00FF;
  if (filters.dropRed) colour &= 0x00FFFF00;
  return colour;
}

}  // namespace

Rgb CellColour(PositionColour colour, bool sharedWithAbove, bool highlightShared,
               const ColourFilters& filters) {
  const bool highlighted = highlightShared && sharedWithAbove;
  const Rgb c = Filtered(highlighted ? kRgbYellow : colour, filters);
  // Yellow is 0x0000FFFF: without green it is 0x000000FF, without red as well 0, and then it turns
  // blue even if blue is dropped.
  return highlighted && c == 0 ? kRgbBlue : c;
}

Rgb ResultColour(std::uint8_t result, Rgb lastCell) {
  switch (result) {
    case kWhiteWon:
      return kRgbWhite;
    case kDrawn:
      return kRgbGreen;
    case kBlackWon:
      return kRgbBlack;
    default:
      return lastCell;
  }
}

}  // namespace zorvex::ui
