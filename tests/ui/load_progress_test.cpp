// The window's loads under the progress dialog: Cancel leaves the window as
// it was before the open, a load that goes on shows the figures, a small
// file shows no dialog, and a cancelled clean leaves no copy.

#include "ui/load_progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "resources/menu_resource.h"
#include "support/fake_windowing.h"
#include "support/game_files.h"
#include "support/halt_capture.h"
#include "support/scratch_folder.h"
#include "support/scripted_console.h"
#include "ui/cleaned_open.h"
#include "ui/load_games.h"
#include "ui/main_window.h"

namespace zorvex::ui {
namespace {

using namespace std::chrono_literals;
using testing::FakeWindowing;
using testing::HaltCodeOf;
using testing::ScratchFolder;

const std::string kThreeGames = ZORVEX_FIXTURES_DIR "/ui/three_games.pgn";

// What the window shows of its list.
struct Shown {
  bool fileOpen;
  std::int16_t count;
  std::vector<std::int16_t> order;
  std::string firstText;
  Rect gridRect;

  explicit Shown(const MainWindowState& state)
      : fileOpen(state.fileOpen),
        count(state.list.state.count),
        firstText(state.list.games.Count() > 0 ? state.list.games.Game(1).text : ""),
        gridRect(state.rects.gridRect) {
    for (int row = 1; row <= count; ++row) order.push_back(state.list.Row(row).gameNumber);
  }
  friend bool operator==(const Shown&, const Shown&) = default;
};

class LoadProgressTest : public ::testing::Test {
 protected:
  // Opens the file as File > Open does, the dialog due at once.
  void Open(const std::string& name) {
    windowing_.openAnswers.push_back(name);
    const auto halt = HaltCodeOf([&] { window_.Command(resources::command::kOpen); });
    ASSERT_FALSE(halt.has_value()) << "halted with " << *halt;
  }

  FakeWindowing windowing_;
  testing::ScriptedConsole console_;
  MainWindow window_{windowing_, [](const std::string& name, GameList& list, Windowing& w) {
                       return LoadGamesWithProgress(name, list, w, 0ms);
                     }};
};

TEST_F(LoadProgressTest, CancelLeavesTheWindowAsItWas) {
  // No file yet: still none.
  windowing_.cancelProgress = true;
  Open(kThreeGames);
  EXPECT_EQ(windowing_.progressCaptions, std::vector<std::string>{"Opening three_games.pgn"});
  EXPECT_FALSE(window_.State().fileOpen);
  EXPECT_EQ(window_.State().list.state.count, 0);
  EXPECT_TRUE(windowing_.repaints.empty());

  windowing_.cancelProgress = false;
  Open(testing::BundledSample());
  const Shown before(window_.State());
  ASSERT_TRUE(before.fileOpen);
  ASSERT_GT(before.count, 3);
  const std::size_t repaints = windowing_.repaints.size();

  // Another file: the first one stays, as it was shown.
  windowing_.cancelProgress = true;
  Open(kThreeGames);
  EXPECT_EQ(Shown(window_.State()), before);
  EXPECT_EQ(windowing_.repaints.size(), repaints);
  EXPECT_EQ(windowing_.CurrentCursor(), Cursor::Arrow);
  EXPECT_EQ(windowing_.progressOpen, 0);

  // And it opens when it is not cancelled.
  windowing_.cancelProgress = false;
  Open(kThreeGames);
  EXPECT_EQ(window_.State().list.state.count, 3);
}

TEST_F(LoadProgressTest, ALoadThatGoesOnShowsTheFigures) {
  Open(testing::BundledSample());
  ASSERT_FALSE(windowing_.progressTexts.empty());
  // A file on disk has a size.
  EXPECT_NE(windowing_.progressTexts.front().find(" MB of "), std::string::npos)
      << windowing_.progressTexts.front();
  EXPECT_EQ(windowing_.progressOpen, 0);
  EXPECT_TRUE(window_.State().fileOpen);
}

TEST_F(LoadProgressTest, AFailedOpenClosesTheDialogBeforeItsErrorBox) {
  ScratchFolder folder;
  const std::string empty = folder.Path("empty.pgn");
  std::ofstream(empty) << "\n\n";
  windowing_.openAnswers.push_back(empty);
  EXPECT_EQ(HaltCodeOf([&] { window_.Command(resources::command::kOpen); }), 999);
  ASSERT_EQ(windowing_.progressCaptions.size(), 1u);
  ASSERT_EQ(windowing_.messages.size(), 1u);
  EXPECT_EQ(windowing_.messages[0].text, "No games to get");
  EXPECT_EQ(windowing_.messages[0].progressOpen, 0);
}

TEST(LoadProgress, ASmallFileShowsNoDialog) {
  FakeWindowing windowing;
  MainWindow window(windowing);
  windowing.openAnswers.push_back(testing::BundledSample());
  window.Command(resources::command::kOpen);
  EXPECT_TRUE(window.State().fileOpen);
  EXPECT_TRUE(windowing.progressCaptions.empty());
}

TEST(LoadProgress, ACancelledCleanLeavesNoCopyAndShowsNothing) {
  ScratchFolder folder;
  FakeWindowing windowing;
  testing::ScriptedConsole console;
  windowing.cancelProgress = true;
  const std::string copy = folder.Path("copy.pgn");
  bool cleaned = true;
  const auto halt = HaltCodeOf([&] {
    cleaned = PrepareCleanedCopy(ZORVEX_FIXTURES_DIR "/ui/annotated_games.pgn", copy, windowing,
                                 WriteCleanedCopy, 0ms);
  });
  ASSERT_FALSE(halt.has_value());
  EXPECT_FALSE(cleaned);
  EXPECT_EQ(windowing.progressCaptions, std::vector<std::string>{"Cleaning annotated_games.pgn"});
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_EQ(console.Transcript(), "");
  EXPECT_TRUE(windowing.messages.empty());
  EXPECT_EQ(windowing.CurrentCursor(), Cursor::Arrow);
}

// The choice of a selection's games runs on threads of its own under the
// dialog; Cancel there leaves the list as it was and shows nothing.
TEST(LoadProgress, ACancelledSelectionLeavesTheListAsItWas) {
  ScratchFolder folder;
  const std::string big = folder.ShortGames(200000);
  FakeWindowing windowing;
  testing::ScriptedConsole console;
  GameList list;
  LoadGames(kThreeGames, list, windowing);
  const std::int16_t count = list.state.count;
  const std::string firstText(list.games.Game(1).text);
  Criteria criteria;
  std::string message;
  ASSERT_TRUE(AddCriterion(criteria, "--moves", "1.e4", message)) << message;
  windowing.cancelProgress = true;
  bool loaded = true;
  const auto halt = HaltCodeOf([&] {
    loaded =
        LoadSelectionWithProgress(big, criteria, SelectionFailure::KeepsList, list, windowing, 0ms);
  });
  ASSERT_FALSE(halt.has_value());
  EXPECT_FALSE(loaded);
  ASSERT_EQ(windowing.progressCaptions.size(), 1u);
  EXPECT_EQ(windowing.progressCaptions[0].rfind("Choosing from ", 0), 0u);
  EXPECT_EQ(list.state.count, count);
  EXPECT_EQ(list.games.Game(1).text, firstText);
  EXPECT_TRUE(windowing.messages.empty());
  EXPECT_EQ(console.Transcript(), "");
}

// The reading stops at the first block after Cancel, from any thread.
TEST(LoadProgress, CancelStopsTheReading) {
  ScratchFolder folder;
  const std::string big = folder.ShortGames(200000);
  FakeWindowing windowing;
  windowing.cancelProgress = true;
  const LoadProgress progress(windowing, "Reading", 0ms);
  DiskTextFile file;
  // Opening reads the first block: the dialog's first update cancels it.
  EXPECT_EQ(file.OpenForReading(big).Code(), kIOReadStopped);
  EXPECT_TRUE(progress.Cancelled());
}

}  // namespace
}  // namespace zorvex::ui
