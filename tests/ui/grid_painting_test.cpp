/*
 * Paints game lists into a fake window and compares blocks of pixels with the expected colours. A
 * test builds a list with LoadedList or UniformList, lets ShownState add rectangles and
 * shared-position flags, adjusts the state, and then calls PaintGrid or PaintMargin. With cells 9
 * pixels wide the window splits at x = 40 and x = 544 into margin, grid and excess area; rows are
 * one pixel high, or nine when zoomed, with a three-pixel ruler below them. FakeWindowing also
 * records fills and contexts, so empty fills and contexts left open show up.
 */
#include "ui/grid_painting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_checks.h"
#include "loaded_list.h"
#include "support/fake_windowing.h"
#include "ui/cell_colours.h"

namespace zorvex::ui {
namespace {

using testing::AllPixels;
using testing::Colours;
using testing::FakeWindowing;
using testing::ListedGame;
using testing::LoadedList;
using testing::NoEmptyFills;
using testing::Repeated;
using testing::ShownState;
using testing::UniformList;

// Three different non-zero channels, so a filter that removes one of them gives a new value, such
// as 0x405000 or 0x400000 below.
constexpr Rgb kCell = 0x405060;

// Left edge of the column of ply j with cells 9 pixels wide (toPly 56).
constexpr int Column(int ply) { return 40 + (ply - 1) * 9; }

TEST(PaintGrid, ThreeGamesLeaveTheRulerAndWhiteDownTo442) {
  FakeWindowing w;
  MainWindowState state =
      ShownState(LoadedList(std::vector<ListedGame>(3, ListedGame{Repeated(10, kCell), 1})));
  PaintGrid(state, w);

  // The flag is down after a painting that ran to its end; a painting broken off by a click leaves
  // it up, as a later test checks.
  EXPECT_FALSE(state.painting);
  EXPECT_TRUE(AllPixels(w, {Column(1), 0, Column(11), 3}, kCell));
  EXPECT_TRUE(AllPixels(w, {Column(11), 0, 544, 3}, kRgbWhite));
  // The longest game has 10 plies and the range 56, so no row has an excess bar and the area stays
  // grey.
  EXPECT_TRUE(AllPixels(w, {544, 0, 640, 3}, kRgbGrey));
  // The ruler, y = 3..6: the first ply of the range red, Black's plies black.
  EXPECT_TRUE(AllPixels(w, {Column(1), 3, Column(2), 6}, kRgbRed));
  EXPECT_TRUE(AllPixels(w, {Column(2), 3, Column(3), 6}, kRgbBlack));
  EXPECT_TRUE(AllPixels(w, {Column(3), 3, Column(4), 6}, kRgbWhite));
  EXPECT_TRUE(AllPixels(w, {Column(56), 3, 544, 6}, kRgbBlack));
  EXPECT_TRUE(AllPixels(w, {544, 3, 640, 6}, kRgbWhite));
  EXPECT_TRUE(AllPixels(w, {0, 3, 40, 6}, kRgbWhite));
  EXPECT_TRUE(AllPixels(w, {0, 6, 640, 442}, kRgbWhite));
  // The last pixel row is not the window's to paint.
  EXPECT_TRUE(AllPixels(w, {0, 442, 640, 443}, FakeWindowing::kBackground));
  EXPECT_TRUE(NoEmptyFills(w));
}

// One result code and the colour expected between the game's last position and the end of the
// range.
struct RowEndCase {
  std::string name;
  std::uint8_t result;
  Rgb padding;
};

class RowEndTest : public ::testing::TestWithParam<RowEndCase> {};

TEST_P(RowEndTest, GameEndingInsideTheRangeIsPaddedInItsResultColour) {
  std::vector<PositionColour> colours(20, kCell);
  // The last cell differs from the others, so padding taken from it can't be mistaken for kCell.
  colours.back() = 0x102030;
  FakeWindowing w;
  MainWindowState state = ShownState(LoadedList({{Colours(colours), GetParam().result}}));
  PaintGrid(state, w);

  EXPECT_TRUE(AllPixels(w, {Column(1), 0, Column(20), 1}, kCell));
  EXPECT_TRUE(AllPixels(w, {Column(20), 0, Column(21), 1}, 0x102030));
  EXPECT_TRUE(AllPixels(w, {Column(21), 0, 544, 1}, GetParam().padding));
  // No excess bar.
  EXPECT_TRUE(AllPixels(w, {544, 0, 640, 1}, kRgbGrey));
}

// Codes 1, 2 and 3 have colours of their own. Code 0 and a code outside that set both continue in
// the colour of the last cell, 0x102030.
INSTANTIATE_TEST_SUITE_P(Results, RowEndTest,
                         ::testing::Values(RowEndCase{"WhiteWon", 1, kRgbWhite},
                                           RowEndCase{"Draw", 2, kRgbGreen},
                                           RowEndCase{"BlackWon", 3, kRgbBlack},
                                           RowEndCase{"NoResult", 0, 0x102030},
                                           RowEndCase{"UnknownCode", 9, 0x102030}),
                         [](const auto& row) { return row.param.name; });

TEST(PaintGrid, NoResultContinuesInTheLastCellAsDrawn) {
  FakeWindowing w;
  MainWindowState state = ShownState(LoadedList({{Repeated(20, 0x405060), 0}}));
  // With the last flag on, the low byte is dropped: 0x405060 is drawn as 0x405000. The padding
  // must repeat that drawn colour; the stored one would show a seam after ply 20.
  state.filters = {false, false, false, true};
  PaintGrid(state, w);
  EXPECT_TRUE(AllPixels(w, {Column(1), 0, 544, 1}, 0x405000));
}

TEST(PaintGrid, RowWithoutPositionOrResultIsGreyWhateverCameBefore) {
  FakeWindowing w;
  // Row 1 ends in black padding and row 2 has neither a cell nor a result to take a colour from,
  // so a colour carried over from row 1 would show as black.
  MainWindowState state = ShownState(LoadedList({{Repeated(20, kCell), 3}, {Colours({}), 0}}));
  PaintGrid(state, w);
  EXPECT_TRUE(AllPixels(w, {Column(21), 0, 544, 1}, kRgbBlack));
  EXPECT_TRUE(AllPixels(w, {40, 1, 544, 2}, kRgbGrey));
  EXPECT_TRUE(NoEmptyFills(w));
}

TEST(PaintGrid, ExcessBarsRoundHalvesToEven) {
  // The longest game runs 64 plies past the range: 1.5 pixels a ply.
  ListedGame longest{Repeated(56, kCell), 1, 120};
  // Halves go to the even neighbour: 4.5 becomes 4 and the bar ends at 548, while 1.5 becomes 2
  // and the bar ends at 546. Rounding halves up would give 5 for the first.
  ListedGame threePast{Repeated(56, kCell), 3, 59};  // 4.5 pixels
  ListedGame onePast{Repeated(56, kCell), 2, 57};    // 1.5 pixels
  ListedGame exact{Repeated(56, kCell), 1, 56};      // no bar
  // More positions replayed than the game's length says: a negative width.
  ListedGame shortLength{Repeated(56, kCell), 1, 50};
  FakeWindowing w;
  MainWindowState state = ShownState(LoadedList({longest, threePast, onePast, exact, shortLength}));
  PaintGrid(state, w);

  EXPECT_TRUE(AllPixels(w, {544, 0, 640, 1}, kRgbWhite));
  EXPECT_TRUE(AllPixels(w, {544, 1, 548, 2}, kRgbBlack));
  EXPECT_TRUE(AllPixels(w, {548, 1, 640, 2}, kRgbGrey));
  EXPECT_TRUE(AllPixels(w, {544, 2, 546, 3}, kRgbGreen));
  EXPECT_TRUE(AllPixels(w, {546, 2, 640, 3}, kRgbGrey));
  // Rows 4 and 5 work out at 0 and (50 - 56) x 1.5 = -9 pixels. Neither may lead to a fill, which
  // NoEmptyFills checks as well.
  EXPECT_TRUE(AllPixels(w, {544, 3, 640, 5}, kRgbGrey));
  EXPECT_TRUE(AllPixels(w, {Column(1), 0, 544, 5}, kCell));
  EXPECT_TRUE(NoEmptyFills(w));
}

TEST(PaintGrid, LongestGameOf126PliesReaches640) {
  FakeWindowing w;
  MainWindowState state =
      ShownState(LoadedList({{Repeated(56, kCell), 1, 126}, {Repeated(56, kCell), 3, 100}}));
  // The scale is (600 - 56 x 9) / (126 - 56). The longest game then fills 70 x 96 / 70 = 96
  // pixels, exactly from 544 to 640.
  ASSERT_NEAR(state.list.state.excessScale, 96.0 / 70, 1e-12);
  PaintGrid(state, w);
  EXPECT_TRUE(AllPixels(w, {544, 0, 640, 1}, kRgbWhite));
  // 44 x 96 / 70 = 60.34 pixels.
  EXPECT_TRUE(AllPixels(w, {544, 1, 604, 2}, kRgbBlack));
  EXPECT_TRUE(AllPixels(w, {604, 1, 640, 2}, kRgbGrey));
}

class HighlightTest : public ::testing::Test {
 protected:
  // Row 2 follows row 1 for 8 plies, then leaves its line.
  HighlightTest() {
    std::vector<PositionColour> second(20, kCell);
    // Index 8 is ply 9, so plies 1 to 8 are shared and the yellow must stop at Column(9).
    std::fill(second.begin() + 8, second.end(), 0x706050);
    state = ShownState(LoadedList({{Repeated(20, kCell), 1}, {Colours(second), 1}}));
    // ShownState has already worked out which positions are shared; this switch only decides
    // whether they are drawn highlighted.
    state.highlightShared = true;
  }
  FakeWindowing w;
  MainWindowState state;
};

TEST_F(HighlightTest, SharedCellsAreYellow) {
  PaintGrid(state, w);
  EXPECT_TRUE(AllPixels(w, {Column(1), 0, Column(21), 1}, kCell));
  EXPECT_TRUE(AllPixels(w, {Column(1), 1, Column(9), 2}, kRgbYellow));
  EXPECT_TRUE(AllPixels(w, {Column(9), 1, Column(21), 2}, 0x706050));
}

TEST_F(HighlightTest, SharedCellsArePureBlueWhenOnlyBlueIsLeft) {
  // Two flags leave just the high byte: 0x405060 becomes 0x400000 and 0x706050 becomes 0x700000.
  // The shared cells turn to full blue, which still stands out from both.
  state.filters = {false, false, true, true};
  PaintGrid(state, w);
  EXPECT_TRUE(AllPixels(w, {Column(1), 0, Column(21), 1}, 0x400000));
  EXPECT_TRUE(AllPixels(w, {Column(1), 1, Column(9), 2}, kRgbBlue));
  EXPECT_TRUE(AllPixels(w, {Column(9), 1, Column(21), 2}, 0x700000));
}

TEST(PaintGrid, WaitingLeftClickStopsAfterTheCurrentRow) {
  FakeWindowing w;
  MainWindowState state = ShownState(UniformList(5, 10, kCell));
  w.leftButtonWaitingAfter = 1;  // waiting once row 2 is drawn
  PaintGrid(state, w);

  // The flag stays up because the painting was broken off after two of five rows. The context must
  // be given back all the same, hence the count of 0 at the end.
  EXPECT_TRUE(state.painting);
  EXPECT_TRUE(AllPixels(w, {Column(1), 0, Column(11), 2}, kCell));
  EXPECT_TRUE(AllPixels(w, {Column(1), 2, 544, 5}, FakeWindowing::kBackground));
  // Neither the area below nor the margin.
  EXPECT_TRUE(AllPixels(w, {0, 5, 640, 442}, FakeWindowing::kBackground));
  EXPECT_TRUE(AllPixels(w, {0, 0, 40, 5}, FakeWindowing::kBackground));
  EXPECT_EQ(w.contextsOpen, 0);
}

TEST(PaintGrid, OneContextAtATimeEachRowItsOwn) {
  FakeWindowing w;
  MainWindowState state = ShownState(UniformList(5, 10, kCell));
  PaintGrid(state, w);
  EXPECT_EQ(w.mostContextsOpen, 1);
  EXPECT_EQ(w.contextsOpen, 0);
  // A lower bound: five rows take one context each, and the parts outside the rows may take more.
  EXPECT_GE(w.contextsTaken, 5);
  EXPECT_EQ(state.dc, nullptr);
}

TEST(PaintGrid, ZoomedRowsAreSquareCellsFromZoomTop) {
  std::vector<ListedGame> games;
  // Each row gets a colour of its own from its number, so a pixel tells which row was drawn there.
  // All games have 56 plies, which leaves no padding.
  for (int n = 1; n <= 150; ++n) games.push_back({Repeated(56, PositionColour(n) << 8), 1});
  FakeWindowing w;
  MainWindowState state = ShownState(LoadedList(games));
  state.zoomed = true;
  state.list.state.zoomTop = 80;
  // ShownState computed the rectangles for the unzoomed grid, so they have to be computed again
  // once zoomed is set.
  state.rects = ComputeGridRects(state.list.state, true);
  PaintGrid(state, w);

  EXPECT_TRUE(AllPixels(w, {40, 0, 544, 9}, 80 << 8));
  EXPECT_TRUE(AllPixels(w, {40, 9, 544, 18}, 81 << 8));
  // The 42nd and last zoomed row: 80 + 41 = 121, at y = 41 x 9 = 369. The ruler follows at 378.
  EXPECT_TRUE(AllPixels(w, {40, 369, 544, 378}, 121 << 8));
  EXPECT_TRUE(AllPixels(w, {Column(1), 378, Column(2), 381}, kRgbRed));
  EXPECT_TRUE(AllPixels(w, {0, 381, 640, 442}, kRgbWhite));
  // Order bar of row 80: Round(40 x 80 / 150) = 21 pixels, a cell high.
  EXPECT_TRUE(AllPixels(w, {0, 0, 19, 9}, kRgbWhite));
  EXPECT_TRUE(AllPixels(w, {19, 0, 40, 9}, kRgbBlack));
}

TEST(PaintGrid, RangeWiderThanTheWindowDrawsNoEmptyExcess) {
  // A range raised after the load keeps the cell width of the load.
  FakeWindowing w;
  MainWindowState state = ShownState(UniformList(3, 10, kCell));
  // A hundred plies of 9 pixels would reach x = 940, far past the window's edge at 640, so the
  // width left for the excess area is negative.
  state.list.state.toPly = 100;
  PaintGrid(state, w);
  EXPECT_TRUE(NoEmptyFills(w));
  EXPECT_TRUE(AllPixels(w, {Column(1), 0, Column(11), 3}, kCell));
}

TEST(PaintMargin, MarkedRowsShowARedStripeUpToTheirWhiteBar) {
  std::vector<ListedGame> games(3, ListedGame{Repeated(10, kCell), 1});
  games[1].line.marked = 1;
  FakeWindowing w;
  MainWindowState state = ShownState(LoadedList(games));  // bars 13, 27, 40
  // Raised beforehand so that the check after PaintMargin proves the flag is lowered, not merely
  // untouched.
  state.painting = true;
  PaintMargin(state, w);

  EXPECT_FALSE(state.painting);
  // The bar stands at the right of the margin: row 1 has 13 pixels of black from 27 to 40. In the
  // marked row 2 the bar of 27 pixels is white and the 13 to its left are red.
  EXPECT_TRUE(AllPixels(w, {0, 0, 27, 1}, kRgbWhite));
  EXPECT_TRUE(AllPixels(w, {27, 0, 40, 1}, kRgbBlack));
  EXPECT_TRUE(AllPixels(w, {0, 1, 13, 2}, kRgbRed));
  EXPECT_TRUE(AllPixels(w, {13, 1, 40, 2}, kRgbWhite));
  EXPECT_TRUE(AllPixels(w, {0, 2, 40, 3}, kRgbBlack));
}

TEST(PaintMargin, RulerMarksTheFirstPlyOfTheRangeRed) {
  FakeWindowing w;
  MainWindowState state = ShownState(UniformList(3, 10, kCell));
  // Raising fromPly moves only the red mark. Ply 19 keeps its column at 40 + 18 x 9 = 202, and
  // black still falls on even plies counted from ply 1.
  state.list.state.fromPly = 19;
  PaintMargin(state, w);

  EXPECT_TRUE(AllPixels(w, {Column(19), 3, Column(20), 6}, kRgbRed));
  for (int ply : {2, 4, 18, 20, 56}) {
    EXPECT_TRUE(AllPixels(w, {Column(ply), 3, Column(ply + 1), 6}, kRgbBlack)) << ply;
  }
  // Odd plies are left to the area below.
  for (int ply : {1, 17, 21, 55}) {
    EXPECT_TRUE(AllPixels(w, {Column(ply), 3, Column(ply + 1), 6}, FakeWindowing::kBackground))
        << ply;
  }
}

}  // namespace
}  // namespace zorvex::ui
