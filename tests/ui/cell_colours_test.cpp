/*
 * Checks the colour of a cell and of a game result against tables of inputs and expected values.
 * The cell rows pin the order of decisions: a shared cell under the highlight starts from yellow,
 * the dropped channels are then cleared, and a highlighted shared cell that loses both green and
 * red turns blue. An unshared cell goes through the filters alone and never gets that blue.
 */
#include "ui/cell_colours.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvex::ui {
namespace {

// The leading false is fullColours; the rest follow as blue, green, red. A colour holds blue in
// its high byte and red in its low one: dropping blue from 0x405060 gives 0x005060, dropping red
// gives 0x405000.
ColourFilters Dropping(bool blue, bool green, bool red) { return {false, blue, green, red}; }

struct CellCase {
  // Becomes part of the gtest test name, so it must be unique in the table and made of letters,
  // digits or underscores.
  std::string name;
  PositionColour colour;
  bool shared;
  bool highlight;
  ColourFilters filters;
  Rgb expected;
};

class CellColourTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellColourTest, FollowsHighlightThenFiltersThenBlue) {
  const CellCase& c = GetParam();
  EXPECT_EQ(CellColour(c.colour, c.shared, c.highlight, c.filters), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellColourTest,
    ::testing::Values(
        CellCase{"Plain", 0x405060, false, false, {}, 0x405060},
        CellCase{"SharedWithoutHighlight", 0x405060, true, false, {}, 0x405060},
        CellCase{"SharedHighlighted", 0x405060, true, true, {}, kRgbYellow},
        CellCase{"UnsharedUnderHighlight", 0x405060, false, true, {}, 0x405060},
        CellCase{"DropBlue", 0x405060, false, false, Dropping(true, false, false), 0x005060},
        CellCase{"DropGreen", 0x405060, false, false, Dropping(false, true, false), 0x400060},
        CellCase{"DropRed", 0x405060, false, false, Dropping(false, false, true), 0x405000},
        CellCase{"OnlyRedLeft", 0x405060, false, false, Dropping(true, true, false), 0x000060},
        // Yellow has no blue: dropping green and red leaves nothing, so the
        // shared cell turns pure blue.
        CellCase{"SharedOnlyBlueLeft", 0x405060, true, true, Dropping(false, true, true), kRgbBlue},
        CellCase{"UnsharedOnlyBlueLeft", 0x405060, false, true, Dropping(false, true, true),
                 0x400000},
        CellCase{"SharedYellowWithoutBlue", 0x405060, true, true, Dropping(true, false, false),
                 kRgbYellow},
        CellCase{"SharedOnlyRedLeft", 0x405060, true, true, Dropping(true, true, false), kRgbRed},
        // Black only because of the filters, but not shared: stays black.
        CellCase{"UnsharedFilteredToBlack", 0x000012, false, true, Dropping(false, false, true), 0},
        // Shared black cell without filters is yellow, never blue.
        CellCase{"SharedBlackHighlighted", 0, true, true, {}, kRgbYellow},
        CellCase{"AllDropped", 0x405060, false, false, Dropping(true, true, true), 0}),
    [](const ::testing::TestParamInfo<CellCase>& row) { return row.param.name; });

// Codes 1, 2 and 3 have colours of their own; for 0 and 7 the second argument comes back
// unchanged.
TEST(ResultColour, WinsDrawsAndTheRest) {
  EXPECT_EQ(ResultColour(1, 0x123456), kRgbWhite);
  EXPECT_EQ(ResultColour(2, 0x123456), kRgbGreen);
  EXPECT_EQ(ResultColour(3, 0x123456), kRgbBlack);
  EXPECT_EQ(ResultColour(0, 0x123456), 0x123456u);
  EXPECT_EQ(ResultColour(7, 0x123456), 0x123456u);
}

}  // namespace
}  // namespace zorvex::ui
