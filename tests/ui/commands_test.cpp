/*
 * Sends menu commands and a few clicks to the main window on a fake window system, then checks its
 * state, the repaints it asks for and the pixels it draws. Commands change settings; the canvas
 * follows when a test calls Paint, and the order of games when a list is opened. Lists of one
 * colour make the drawn area easy to check, while a pair of games shows which channel decided the
 * sort.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_checks.h"
#include "loaded_list.h"
#include "resources/menu_resource.h"
#include "ui/cell_colours.h"
#include "window_fixture.h"

namespace zorvex::ui {
namespace {

using testing::AllPixels;
using testing::Colours;
using testing::FakeWindowing;
using testing::GameOrder;
using testing::ListedGame;
using testing::LoadedList;
using testing::Repeated;
using testing::UniformList;
using testing::WindowTest;
namespace command = resources::command;

// Blue 0x40, green 0x50 and red 0x60 all differ, so a drawn pixel tells which channel was dropped.
constexpr Rgb kCell = 0x405060;

using CommandTest = WindowTest;

TEST_F(CommandTest, NewWindowStartsWithTheInitialSettings) {
  const MainWindowState& s = State();
  EXPECT_FALSE(s.fileOpen);
  EXPECT_TRUE(s.needSaveName);
  EXPECT_FALSE(s.painting || s.zoomed || s.zoomPending || s.highlightShared);
  EXPECT_TRUE(s.filters.fullColours);
  EXPECT_FALSE(s.filters.dropBlue || s.filters.dropGreen || s.filters.dropRed);
  EXPECT_FALSE(s.channelMode.singleChannel);
  EXPECT_EQ(s.list.state.fromPly, 1);
  EXPECT_EQ(s.list.state.toPly, 56);
  EXPECT_TRUE(s.list.state.sortOnOpen);
  EXPECT_FALSE(s.list.state.sortBack);
  // Plies count from 1, two to a move: ply 1 is White's first move, 1w, and ply 56 is Black's
  // 28th, 28b.
  EXPECT_EQ(s.sortTransfer.fromText, "1w");
  EXPECT_EQ(s.sortTransfer.toText, "28b");
  EXPECT_EQ(s.list.entries, nullptr);
  EXPECT_TRUE(window.FrameActivation(false));
  EXPECT_TRUE(window.FrameActivation(true));
}

TEST_F(CommandTest, RefreshTogglesTheHighlightAndRepaintsWithoutErase) {
  window.Command(command::kRefresh);
  EXPECT_TRUE(State().highlightShared);
  window.Command(command::kRefresh);
  EXPECT_FALSE(State().highlightShared);
  // Each entry is one repaint request and tells whether it erases the background first.
  EXPECT_EQ(windowing.repaints, (std::vector<bool>{false, false}));
}

TEST_F(CommandTest, InterruptedPaintHoldsUntilRefresh) {
  Open(UniformList(5, 10, kCell));
  // A waiting click breaks the paint off before it is finished, which leaves painting set.
  windowing.leftButtonWaitingAfter = 1;
  window.Paint();
  EXPECT_TRUE(State().painting);
  // No click waits any more, so if the next Paint draws nothing, it is the painting flag that
  // holds it back.
  windowing.leftButtonWaitingAfter = -1;
  windowing.fills.clear();
  window.Paint();
  EXPECT_TRUE(windowing.fills.empty());

  window.Command(command::kRefresh);
  EXPECT_FALSE(State().painting);
  window.Paint();
  EXPECT_FALSE(windowing.fills.empty());
  // Five games fill rows 0 to 4, one pixel each, so from row 8 down there is only background.
  EXPECT_TRUE(AllPixels(windowing, {0, 8, 640, 442}, kRgbWhite));
}

TEST_F(CommandTest, InterruptedPaintHoldsUntilAMarkChanges) {
  Open(UniformList(5, 10, kCell));
  windowing.leftButtonWaitingAfter = 0;  // waiting at once
  window.Paint();
  windowing.leftButtonWaitingAfter = -1;
  // The mark by itself releases the held paint; no Refresh is sent.
  window.RightButtonDown({100, 3});
  EXPECT_FALSE(State().painting);
  // Wipes what the interrupted paint may have drawn, so the pixels checked below come from the
  // second one.
  windowing.ClearCanvas();
  window.Paint();
  // Cells start at x 40 and are 9 pixels wide, so 10 plies end at 40 + 90 = 130.
  EXPECT_TRUE(AllPixels(windowing, {40, 0, 130, 5}, kCell));
}

TEST_F(CommandTest, ZoomWhileNotZoomedOnlyArmsTheNextClick) {
  Open(UniformList(150, 56, kCell));
  // Opening the list asks for a repaint of its own, which must not count here.
  windowing.repaints.clear();
  window.Command(command::kZoom);
  EXPECT_TRUE(State().zoomPending);
  EXPECT_FALSE(State().zoomed);
  EXPECT_TRUE(windowing.repaints.empty());
}

TEST_F(CommandTest, ZoomWhileZoomedLeavesTheZoomAtOnce) {
  Open(UniformList(150, 56, kCell));
  window.Command(command::kZoom);
  // This click carries out the zoom that the command armed, so the second Zoom command has a zoom
  // to leave.
  window.LeftButtonDown({100, 100});
  windowing.repaints.clear();
  window.Command(command::kZoom);
  EXPECT_FALSE(State().zoomed);
  EXPECT_FALSE(State().zoomPending);
  // The whole grid is back: 56 plies of 9 pixels from x 40 end at 544, and 150 games take a row
  // each.
  EXPECT_EQ(State().rects.gridRect, (Rect{40, 0, 544, 150}));
  EXPECT_EQ(windowing.repaints, (std::vector<bool>{true}));
}

// Two games that only single-channel mode with blue left puts the other way:
// green decides normally, red when blue is compared first.
GameList TwoGamesBlueThenRed() {
  // Blue is 0x10 in both games. Green 0x20 against 0x30 puts the first game ahead; red 0x30
  // against 0x20 puts the second ahead.
  return LoadedList({{Colours({0x102030}), 1}, {Colours({0x103020}), 1}});
}

TEST_F(CommandTest, DroppedChannelsShapeTheNextSortUntilFullColours) {
  window.Command(command::kDropGreen);
  window.Command(command::kDropRed);
  // The commands must come before Open, because it is the sort on opening that takes up the
  // dropped channels.
  Open(TwoGamesBlueThenRed());
  EXPECT_TRUE(State().channelMode.singleChannel);
  EXPECT_EQ(State().channelMode.keptChannel, kBlueChannel);
  EXPECT_EQ(GameOrder(State().list), (std::vector<int>{2, 1}));

  window.Command(command::kFullColours);
  EXPECT_TRUE(State().filters.fullColours);
  EXPECT_FALSE(State().filters.dropGreen || State().filters.dropRed);
  // Opened again because the order of the games comes from the sort on opening, not from the
  // command.
  Open(TwoGamesBlueThenRed());
  EXPECT_FALSE(State().channelMode.singleChannel);
  EXPECT_EQ(State().channelMode.keptChannel, kNoChannel);
  EXPECT_EQ(GameOrder(State().list), (std::vector<int>{1, 2}));
}

TEST_F(CommandTest, DropRedThenFullColoursShowsAllChannelsAgain) {
  Open(UniformList(3, 10, kCell));
  window.Command(command::kDropRed);
  EXPECT_EQ(windowing.repaints.size(), 1u);  // the open's only
  // Painting uses the filters of the moment, so the dropped channel shows without opening the list
  // again: 0x405060 loses its low byte, red.
  window.Paint();
  EXPECT_TRUE(AllPixels(windowing, {40, 0, 130, 3}, 0x405000));
  window.Command(command::kFullColours);
  window.Paint();
  EXPECT_TRUE(AllPixels(windowing, {40, 0, 130, 3}, kCell));
  // One dropped channel leaves the sort in normal mode.
  window.Command(command::kDropRed);
  Open(TwoGamesBlueThenRed());
  EXPECT_FALSE(State().channelMode.singleChannel);
  EXPECT_EQ(GameOrder(State().list), (std::vector<int>{1, 2}));
}

// Each command adds its flag to those already set. Without blue and green only red remains,
// 0x000060, and the sort takes red as its kept channel.
TEST_F(CommandTest, DropFlagsAccumulate) {
  window.Command(command::kDropBlue);
  window.Command(command::kDropGreen);
  Open(UniformList(3, 10, kCell));
  window.Paint();
  EXPECT_TRUE(AllPixels(windowing, {40, 0, 130, 3}, 0x000060));
  EXPECT_TRUE(State().channelMode.singleChannel);
  EXPECT_EQ(State().channelMode.keptChannel, kRedChannel);
}

TEST_F(CommandTest, ExitClosesTheMainWindow) {
  window.Command(command::kExit);
  EXPECT_EQ(windowing.closeRequests, 1);
}

TEST_F(CommandTest, AboutRunsTheAboutBoxTemplate) {
  std::string caption;
  // Stands in for the user: notes the template's caption and ends the dialog with OK.
  windowing.dialogScripts.push_back(
      [&](const resources::DialogTemplate& dialog, DialogHandler&, DialogControls&) {
        caption = dialog.caption;
        return resources::kIdOk;
      });
  window.Command(command::kAbout);
  EXPECT_EQ(windowing.dialogsRun, (std::vector<std::string>{"ABOUTBOX"}));
  EXPECT_EQ(caption, "About Zorvex");
  EXPECT_FALSE(State().fileOpen);
  EXPECT_TRUE(windowing.repaints.empty());
}

// A cancelled dialog must leave no trace: nothing loaded, no file marked open and no change of
// cursor.
TEST_F(CommandTest, OpenOffersPgnFilesAndDoesNothingWhenCancelled) {
  windowing.openAnswers.push_back("");
  window.Command(command::kOpen);
  EXPECT_EQ(windowing.openDialogNames, (std::vector<std::string>{"*.PGN"}));
  EXPECT_TRUE(loadedNames.empty());
  EXPECT_FALSE(State().fileOpen);
  EXPECT_TRUE(windowing.cursors.empty());
}

}  // namespace
}  // namespace zorvex::ui
