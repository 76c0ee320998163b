/*
 * Checks what the main window holds after a file is opened: row order, the flags for positions
 * shared with the row above, layout, cursor and zoom state. The fixture tests hand a prepared list
 * to Open, then read State() and what the fake windowing recorded. The last test builds its own
 * window and goes through the Open command, so a real file is read.
 */
#include "ui/open_file.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "canvas_checks.h"
#include "loaded_list.h"
#include "pgn/game_info.h"
#include "resources/menu_resource.h"
#include "support/halt_capture.h"
#include "support/scripted_console.h"
#include "ui/cell_colours.h"
#include "ui/main_window.h"
#include "window_fixture.h"

namespace zorvex::ui {
namespace {

using testing::AllPixels;
using testing::Colours;
using testing::FakeWindowing;
using testing::GameOrder;
using testing::ListedGame;
using testing::LoadedList;
using testing::UniformList;
using testing::WindowTest;
namespace command = resources::command;

// Copies one flag per kept ply, so the result is as long as the row's keptCount; rows count from
// 1.
std::vector<int> Flags(const GameList& list, int row) {
  const GameEntry& entry = list.Row(row);
  return std::vector<int>(entry.sameAsAbove.get(), entry.sameAsAbove.get() + entry.keptCount);
}

// In file order no row shares a position with the row above; sorted, the
// first game comes last, right under the one it shares two plies with.
GameList ThreeGamesOutOfOrder() {
  GameList list =
      LoadedList({{Colours({5, 5, 9}), 1}, {Colours({1, 2, 3}), 1}, {Colours({5, 5, 7}), 1}});
  list.Row(1).sameAsAbove[0] = 1;  // what the load leaves is not to be trusted
  return list;
}

using OpenFileTest = WindowTest;

TEST_F(OpenFileTest, LoadsSortsFlagsAndRepaintsUnderTheWaitCursor) {
  Open(ThreeGamesOutOfOrder(), "games.pgn");

  EXPECT_EQ(loadedNames, (std::vector<std::string>{"games.pgn"}));
  EXPECT_EQ(cursorsWhileLoading, (std::vector<Cursor>{Cursor::Wait}));
  EXPECT_EQ(windowing.CurrentCursor(), Cursor::Arrow);
  EXPECT_EQ(GameOrder(State().list), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(Flags(State().list, 1), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Flags(State().list, 2), (std::vector<int>{0, 0, 0}));
  // Game 1 (5, 5, 9) now lies under game 3 (5, 5, 7): the first two plies match and the third
  // differs.
  EXPECT_EQ(Flags(State().list, 3), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(windowing.repaints, (std::vector<bool>{true}));
  EXPECT_TRUE(State().fileOpen);
  EXPECT_TRUE(State().needSaveName);
  // One pixel row per game gives the height of 3, and the four areas together tile 640 by 442. The
  // grid keeps its width of 504 although these games have only three plies.
  EXPECT_EQ(State().rects.markRect, (Rect{0, 0, 40, 3}));
  EXPECT_EQ(State().rects.gridRect, (Rect{40, 0, 544, 3}));
  EXPECT_EQ(State().rects.excessRect, (Rect{544, 0, 640, 3}));
  EXPECT_EQ(State().rects.belowRect, (Rect{0, 3, 640, 442}));
}

TEST_F(OpenFileTest, WithoutSortOnOpenTheFileOrderStaysAndIsFlagged) {
  GameList list = LoadedList({{Colours({1, 2, 3}), 1}, {Colours({1, 2, 4}), 1}, {Colours({0}), 1}});
  list.state.sortOnOpen = false;
  Open(std::move(list));
  EXPECT_EQ(GameOrder(State().list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Flags(State().list, 2), (std::vector<int>{1, 1, 0}));
}

TEST_F(OpenFileTest, LeavesZoomAndForgetsTheClickedGame) {
  Open(UniformList(150, 56, 0x405060));
  window.Command(command::kZoom);
  window.LeftButtonDown({100, 100});
  // The first click is used up by the pending zoom; this second one picks a game.
  window.LeftButtonDown({100, 30});
  // Without a current game here, the check for 0 after the second open would prove nothing.
  ASSERT_GT(State().currentGame, 0);

  Open(UniformList(3, 10, 0x405060));
  EXPECT_FALSE(State().zoomed);
  EXPECT_EQ(State().currentGame, 0);
  EXPECT_EQ(State().rects.gridRect, (Rect{40, 0, 544, 3}));
  window.KeyDown(kVirtualKeyInsert);
  EXPECT_EQ(State().list.Row(1).marked, 0);
}

TEST_F(OpenFileTest, PendingZoomKeepsItsCursorThroughTheLoad) {
  Open(UniformList(150, 56, 0x405060));
  window.Command(command::kZoom);
  window.MouseMove({100, 100});
  Open(UniformList(150, 56, 0x405060));
  // Both opens add to this list, so the last entry belongs to the second.
  EXPECT_EQ(cursorsWhileLoading.back(), Cursor::Wait);
  EXPECT_EQ(windowing.CurrentCursor(), Cursor::Cross);
  EXPECT_TRUE(State().zoomPending);
  window.LeftButtonDown({100, 100});
  EXPECT_TRUE(State().zoomed);
  EXPECT_EQ(windowing.CurrentCursor(), Cursor::Arrow);
}

// The program's own loader and the texts of the games it stores.
TEST(OpenFile, RealFileShowsItsGamesAndTheirStoredTexts) {
  testing::ScriptedConsole console;
  FakeWindowing windowing;
  MainWindow window(windowing);
  windowing.openAnswers.push_back(ZORVEX_FIXTURES_DIR "/ui/three_games.pgn");
  const auto halt = testing::HaltCodeOf([&] {
    window.Command(command::kOpen);
    window.Paint();
    // Pixel rows count from 0, so y = 2 is the third game's row.
    window.LeftButtonDown({60, 2});
  });
  ASSERT_FALSE(halt.has_value()) << "halted with " << *halt;

  EXPECT_EQ(window.State().list.state.count, 3);
  EXPECT_TRUE(AllPixels(windowing, {0, 6, 640, 10}, kRgbWhite));
  // Sorting may move games, so the number is read from the row, not taken to be 3.
  const std::int16_t game = window.State().list.Row(3).gameNumber;
  ASSERT_EQ(windowing.texts.back().text,
            GameInfoText(window.State().list.games.Game(game).text, game, 3));
  // The comparison above has GameInfoText on its expected side, so the number is also looked for
  // directly.
  EXPECT_NE(windowing.texts.back().text.find("#" + std::to_string(game)), std::string::npos);
}

}  // namespace
}  // namespace zorvex::ui
