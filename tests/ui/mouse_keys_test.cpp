/*
 * Sends clicks, mouse moves, keys and the zoom command to a window on fake windowing, and checks
 * the state, the information text, the cursor and the pixels. Open gives the window a list, and
 * the handlers are then called directly, without a Paint in between, so what is drawn comes from
 * the handler itself. Zooming takes two steps: the command makes it pending, and the next left
 * click uses it up, whether or not that click leads to a zoom.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "canvas_checks.h"
#include "loaded_list.h"
#include "resources/menu_resource.h"
#include "ui/cell_colours.h"
#include "ui/info_box.h"
#include "window_fixture.h"

namespace zorvex::ui {
namespace {

using testing::AllPixels;
using testing::FakeWindowing;
using testing::ListedGame;
using testing::LoadedList;
using testing::Repeated;
using testing::UniformList;
using testing::WindowTest;
namespace command = resources::command;

constexpr Rgb kCell = 0x405060;

using MouseTest = WindowTest;

// The row is y + 1 in the unzoomed grid. At x = 543 the ply is 503 div 9 + 1 = 56, the last of the
// range; from 544 on it is 0.
TEST_F(MouseTest, LeftClickShowsTheGameAndPlyUnderTheMouse) {
  struct Click {
    Point at;
    int row;
    std::int16_t ply;
  };
  const std::vector<Click> clicks = {
      {{60, 4}, 5, 3},     // (60 - 40) div 9 + 1
      {{40, 0}, 1, 1},     // the first pixel of the grid
      {{543, 9}, 10, 56},  // the last
      {{544, 0}, 1, 0},    // the excess area: no move excerpt
      {{639, 9}, 10, 0},
  };
  Open(UniformList(10, 20, kCell));
  for (const Click& click : clicks) {
    // Cleared so that the single text expected below belongs to this click.
    windowing.texts.clear();
    window.LeftButtonDown(click.at);
    EXPECT_EQ(State().currentGame, click.row) << click.at.x << ", " << click.at.y;
    const auto texts = WrappedTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, InfoFor(click.row, click.ply)) << click.at.x << ", " << click.at.y;
  }
}

TEST_F(MouseTest, InformationBoxSitsTenPixelsBelowTheGrid) {
  Open(UniformList(10, 20, kCell));
  window.LeftButtonDown({60, 4});
  ASSERT_EQ(WrappedTexts().size(), 1u);
  EXPECT_EQ(WrappedTexts()[0].box, (Rect{10, 20, 630, 70}));
  // Ten rows end at y = 10, so the text box starts at 20. The white ground reaches 3 pixels above
  // and below the box, from 17 to 73, over the full width.
  EXPECT_TRUE(AllPixels(windowing, {0, 17, 640, 73}, kRgbWhite));
  EXPECT_TRUE(AllPixels(windowing, {0, 16, 640, 17}, FakeWindowing::kBackground));
  EXPECT_TRUE(AllPixels(windowing, {0, 73, 640, 74}, FakeWindowing::kBackground));
  // Not part of the grid's painting: nothing else was drawn.
  EXPECT_TRUE(AllPixels(windowing, {0, 0, 640, 10}, FakeWindowing::kBackground));
}

TEST(InfoBoxRect, NeverLowerThan394) {
  EXPECT_EQ(InfoBoxRect(3), (Rect{10, 13, 630, 63}));
  EXPECT_EQ(InfoBoxRect(384), (Rect{10, 394, 630, 444}));
  // Ten pixels below 400 would be 410; the top is held at 394 and the box keeps its height of 50.
  EXPECT_EQ(InfoBoxRect(400), (Rect{10, 394, 630, 444}));
}

TEST_F(MouseTest, ClickBelowTheGridShowsNothing) {
  Open(UniformList(10, 20, kCell));
  window.LeftButtonDown({60, 4});
  window.LeftButtonDown({60, 10});  // the ruler
  window.LeftButtonDown({60, 200});
  // Still the one text of the first click, and game 5 stays current: clicks under the last row are
  // ignored, from its first pixel at y = 10.
  EXPECT_EQ(WrappedTexts().size(), 1u);
  EXPECT_EQ(State().currentGame, 5);
}

struct ZoomCase {
  int y;
  std::int16_t zoomTop;
};

class ZoomClickTest : public WindowTest, public ::testing::WithParamInterface<ZoomCase> {};

// The new top is the clicked row less 21, but at least 1: y = 100 is row 101 and gives 80, y = 21
// is row 22 and gives 1. There is no limit at the other end: row 150 gives 129, though only 22
// rows remain from there.
TEST_P(ZoomClickTest, BringsTheClickedRowToTheMiddle) {
  Open(UniformList(150, 56, kCell));
  ASSERT_EQ(State().list.state.zoomRows, 42);
  window.Command(command::kZoom);
  window.LeftButtonDown({100, GetParam().y});

  EXPECT_TRUE(State().zoomed);
  EXPECT_FALSE(State().zoomPending);
  EXPECT_EQ(State().list.state.zoomTop, GetParam().zoomTop);
  EXPECT_EQ(State().rects.gridRect, (Rect{40, 0, 544, 378}));
  EXPECT_EQ(State().rects.belowRect, (Rect{0, 378, 640, 442}));
  EXPECT_EQ(windowing.repaints, (std::vector<bool>{true, true}));
  // The click that zooms does not show a game as well.
  EXPECT_TRUE(WrappedTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, ZoomClickTest,
                         ::testing::Values(ZoomCase{100, 80}, ZoomCase{5, 1}, ZoomCase{21, 1},
                                           ZoomCase{22, 2}, ZoomCase{149, 129}));

TEST_F(MouseTest, ZoomedClicksCountRowsInCellsFromZoomTop) {
  Open(UniformList(150, 56, kCell));
  window.Command(command::kZoom);
  window.LeftButtonDown({100, 100});  // rows 80..121

  // 30 div 9 = 3 rows below row 80 is row 83, and (58 - 40) div 9 + 1 is ply 3. The box starts ten
  // pixels under the zoomed grid, at 378 + 10.
  window.LeftButtonDown({58, 30});
  EXPECT_EQ(State().currentGame, 83);
  ASSERT_EQ(WrappedTexts().size(), 1u);
  EXPECT_EQ(WrappedTexts()[0].text, InfoFor(83, 3));
  EXPECT_EQ(WrappedTexts()[0].box.top, 388);

  // The last pixel line of the zoomed grid: 377 div 9 = 41, so row 121.
  window.RightButtonDown({300, 377});
  EXPECT_EQ(State().currentGame, 121);
  EXPECT_EQ(State().list.Row(121).marked, 1);
}

TEST_F(MouseTest, ZoomClickInTheMarkColumnRenumbersTheBarsInstead) {
  // Sixteen games in falling order, so the sort reverses them and the bars
  // of the file order run backwards.
  std::vector<ListedGame> games;
  for (int n = 1; n <= 16; ++n) games.push_back({Repeated(10, PositionColour(100 - n)), 1});
  Open(LoadedList(games));
  // After the sort, row 1 holds the game that came last in the file, whose bar is the full 40
  // pixels.
  ASSERT_EQ(State().list.Row(1).orderBar, 40);
  window.Command(command::kZoom);
  // The move turns the pending zoom's cursor into a cross, so the arrow checked below shows that
  // the click reset it.
  window.MouseMove({20, 3});
  window.LeftButtonDown({20, 3});

  EXPECT_FALSE(State().zoomed);
  EXPECT_FALSE(State().zoomPending);
  EXPECT_EQ(windowing.CurrentCursor(), Cursor::Arrow);
  // Round(40 x row / 16), halves to even.
  const std::vector<int> bars = {2, 5, 8, 10, 12, 15, 18, 20, 22, 25, 28, 30, 32, 35, 38, 40};
  for (int row = 1; row <= 16; ++row) EXPECT_EQ(State().list.Row(row).orderBar, bars[row - 1]);
  // The margin shows them at once.
  EXPECT_TRUE(AllPixels(windowing, {0, 0, 38, 1}, kRgbWhite));
  EXPECT_TRUE(AllPixels(windowing, {38, 0, 40, 1}, kRgbBlack));
  EXPECT_TRUE(WrappedTexts().empty());
}

TEST_F(MouseTest, PendingZoomAndAClickInTheExcessAreaShowsTheGame) {
  Open(UniformList(150, 56, kCell));
  window.Command(command::kZoom);
  // x = 600 lies right of the grid, where there is no ply to zoom in on. The click shows game 8
  // with ply 0 instead and still ends the pending zoom.
  window.LeftButtonDown({600, 7});
  EXPECT_FALSE(State().zoomed);
  EXPECT_FALSE(State().zoomPending);
  ASSERT_EQ(WrappedTexts().size(), 1u);
  EXPECT_EQ(WrappedTexts()[0].text, InfoFor(8, 0));
}

TEST_F(MouseTest, CrossHairWhileZoomPendingThenTheArrowAgain) {
  Open(UniformList(10, 20, kCell));
  window.MouseMove({5, 5});
  EXPECT_EQ(windowing.CurrentCursor(), Cursor::Arrow);
  window.Command(command::kZoom);
  window.MouseMove({5, 5});
  window.MouseMove({6, 6});
  EXPECT_EQ(windowing.CurrentCursor(), Cursor::Cross);
  // The click restores the arrow itself, without waiting for the next mouse move.
  window.LeftButtonDown({60, 300});  // below the grid: no zoom
  EXPECT_FALSE(State().zoomPending);
  EXPECT_FALSE(State().zoomed);
  EXPECT_EQ(windowing.CurrentCursor(), Cursor::Arrow);
  window.MouseMove({7, 7});
  EXPECT_EQ(windowing.CurrentCursor(), Cursor::Arrow);
}

TEST_F(MouseTest, RightClickBelowTheListMarksTheLastGame) {
  GameList list = UniformList(3, 20, kCell);
  list.state.sortOnOpen = false;  // order bars 13, 27, 40 from the top
  Open(std::move(list));
  // y = 200 is far below three rows. A right click there counts for the last game, unlike a left
  // click, which does nothing.
  window.RightButtonDown({300, 200});
  EXPECT_EQ(State().currentGame, 3);
  EXPECT_EQ(State().list.Row(3).marked, 1);
  EXPECT_EQ(State().list.Row(1).marked + State().list.Row(2).marked, 0);

  window.RightButtonDown({5, 0});
  // Row 3 was marked by the first click, so this second one takes the mark off again.
  window.RightButtonDown({5, 2});
  EXPECT_EQ(State().list.Row(1).marked, 1);
  EXPECT_EQ(State().list.Row(3).marked, 0);
  EXPECT_EQ(State().mousePoint, (Point{5, 2}));
  // The margin shows the marks at once.
  EXPECT_TRUE(AllPixels(windowing, {0, 0, 27, 1}, kRgbRed));
  EXPECT_TRUE(AllPixels(windowing, {27, 0, 40, 1}, kRgbWhite));
  EXPECT_TRUE(AllPixels(windowing, {0, 2, 40, 3}, kRgbBlack));
}

TEST_F(MouseTest, InsertMarksDownwardFromTheClickedGame) {
  Open(UniformList(3, 20, kCell));
  auto marks = [&] {
    std::vector<int> m;
    for (int row = 1; row <= 3; ++row) m.push_back(State().list.Row(row).marked);
    return m;
  };
  // No game is current yet, so the key neither marks nor draws anything.
  window.KeyDown(kVirtualKeyInsert);  // nothing clicked yet
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(windowing.fills.empty());

  window.LeftButtonDown({60, 1});
  window.KeyDown(46);  // Delete: nothing
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 0}));
  // The left click has already drawn its box, so the margin's fills can be told only by a rising
  // count.
  const std::size_t fillsBefore = windowing.fills.size();
  // Insert inverts the mark of the current game and then moves on to the next: row 2 is marked and
  // 3 becomes current. At row 3 there is no next, so the current game stays.
  window.KeyDown(kVirtualKeyInsert);
  EXPECT_EQ(marks(), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(State().currentGame, 3);
  EXPECT_GT(windowing.fills.size(), fillsBefore);  // the margin
  window.KeyDown(kVirtualKeyInsert);
  EXPECT_EQ(marks(), (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(State().currentGame, 3);
  // At the end of the list the last game keeps being inverted.
  window.KeyDown(kVirtualKeyInsert);
  EXPECT_EQ(marks(), (std::vector<int>{0, 1, 0}));
}

TEST_F(MouseTest, BeforeAnyFileClicksAndKeysChangeNothing) {
  window.LeftButtonDown({60, 4});
  window.RightButtonDown({60, 4});
  window.MouseMove({60, 4});
  window.KeyDown(kVirtualKeyInsert);
  window.Paint();
  EXPECT_EQ(State().currentGame, 0);
  // Even the remembered mouse position stays as it was while no file is open.
  EXPECT_EQ(State().mousePoint, (Point{0, 0}));
  EXPECT_TRUE(windowing.fills.empty());
  EXPECT_TRUE(windowing.texts.empty());
  EXPECT_EQ(windowing.contextsTaken, 0);

  // A pending zoom is still used up by the next left click.
  window.Command(command::kZoom);
  window.MouseMove({60, 4});
  EXPECT_EQ(windowing.CurrentCursor(), Cursor::Cross);
  window.LeftButtonDown({60, 4});
  EXPECT_FALSE(State().zoomPending);
  EXPECT_FALSE(State().zoomed);
  EXPECT_EQ(windowing.CurrentCursor(), Cursor::Arrow);
  EXPECT_TRUE(windowing.repaints.empty());
}

}  // namespace
}  // namespace zorvex::ui
