// The Save, Mark and Sort Settings commands of the main window, on a real
// file loaded through the real reader.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "resources/dialog_templates.h"
#include "resources/menu_resource.h"
#include "support/fake_windowing.h"
#include "support/scripted_console.h"
#include "ui/main_window.h"

namespace zorvex::ui {
namespace {

namespace fs = std::filesystem;
namespace command = resources::command;

// Binary mode keeps line ends as they were written. A file that cannot be opened reads as an empty
// string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Drives a real MainWindow through a fake windowing layer. A test queues the answers to dialogs
// and messages first, then sends the command, then looks at what the fake recorded and what is on
// disk.
class SaveCommandsTest : public ::testing::Test {
 protected:
  SaveCommandsTest() { fs::create_directories(dir_); }
  ~SaveCommandsTest() override { fs::remove_all(dir_); }

  // A failed ASSERT leaves only this helper, not the test that called it.
  void OpenFixture() {
    windowing_.openAnswers.push_back(ZORVEX_FIXTURES_DIR "/ui/three_games.pgn");
    window_.Command(command::kOpen);
    ASSERT_TRUE(window_.State().fileOpen);
    ASSERT_EQ(window_.State().list.state.count, 3);
  }

  int RowOfGame(int game) const {
    const GameList& list = window_.State().list;
    for (int row = 1; row <= list.state.count; ++row) {
      if (list.Row(row).gameNumber == game) return row;
    }
    return 0;
  }

  std::string Target() const { return (dir_ / "picked.pgn").string(); }

  // The process id keeps test programs running at the same time apart. Within one process the
  // tests share the name, so the destructor removes the directory and each test starts without
  // earlier output.
  fs::path dir_ = fs::temp_directory_path() / ("zorvex-save-" + std::to_string(::getpid()));
  testing::ScriptedConsole console_;
  testing::FakeWindowing windowing_;
  // Declared after windowing_, which it is built on, so it is also destroyed before it.
  MainWindow window_{windowing_};
};

TEST_F(SaveCommandsTest, SaveMarkedAsksForANameOnceThenRewritesSilently) {
  OpenFixture();
  // A right click marks the game under it. Rows are one pixel high here and counted from 1, so y =
  // 0 is row 1 and y = 1 below is row 2.
  window_.RightButtonDown({5, 0});
  windowing_.saveAnswers.push_back(Target());
  window_.Command(command::kSaveMarked);
  ASSERT_EQ(windowing_.saveDialogNames.size(), 1u);
  EXPECT_EQ(windowing_.saveDialogNames[0], "marked.pgn");
  EXPECT_TRUE(windowing_.messages.empty());
  const std::string first = ReadBytes(Target());
  const GameList& list = window_.State().list;
  const std::string_view stored = list.games.Game(list.Row(1).gameNumber).text;
  // Cuts the White tag line out of the stored game, up to but without its carriage return, and
  // looks for it in the saved file.
  const std::size_t white = stored.find("[White");
  EXPECT_NE(first.find(stored.substr(white, stored.find('\r', white) - white)), std::string::npos);

  window_.RightButtonDown({5, 1});
  window_.Command(command::kSaveMarked);
  EXPECT_EQ(windowing_.saveDialogNames.size(), 1u) << "no second dialog";
  EXPECT_TRUE(windowing_.messages.empty()) << "no overwrite question";
  // Growth is the sign that the second game was added to the output.
  EXPECT_GT(ReadBytes(Target()).size(), first.size());
}

// The file is written and closed before the command runs, so the overwrite question has something
// to ask about.
TEST_F(SaveCommandsTest, DecliningTheOverwriteKeepsTheFileAndAsksForANameAgain) {
  { std::ofstream(Target(), std::ios::binary) << "earlier"; }
  OpenFixture();
  window_.Command(command::kMarkAll);
  windowing_.saveAnswers.push_back(Target());
  windowing_.messageAnswers.push_back(MessageAnswer::Cancel);
  window_.Command(command::kSaveMarkedAs);
  ASSERT_EQ(windowing_.messages.size(), 1u);
  EXPECT_EQ(windowing_.messages[0].text, "Overwrite existing " + Target() + "?");
  EXPECT_EQ(ReadBytes(Target()), "earlier");

  // The declined name was not kept: plain Save Marked opens the dialog again, and it suggests
  // "marked.pgn", not "picked.pgn".
  window_.Command(command::kSaveMarked);
  EXPECT_EQ(windowing_.saveDialogNames.size(), 2u);
  EXPECT_EQ(windowing_.saveDialogNames[1], "marked.pgn");
}

TEST_F(SaveCommandsTest, MarkAllThenUnmarkAllSavesNothing) {
  OpenFixture();
  window_.Command(command::kMarkAll);
  window_.Command(command::kUnmarkAll);
  // A name is on offer, so the missing file is due to the lack of marks and not to a cancelled
  // dialog.
  windowing_.saveAnswers.push_back(Target());
  window_.Command(command::kSaveMarkedAs);
  ASSERT_EQ(windowing_.messages.size(), 1u);
  EXPECT_EQ(windowing_.messages[0].text, "There are no marked games");
  EXPECT_FALSE(fs::exists(Target()));
}

// Marking needs an open file and says so in a note. Saving does not check for one: it asks for a
// name and then reports that no games are marked.
TEST_F(SaveCommandsTest, MarkAllBeforeAnyFile) {
  window_.Command(command::kMarkAll);
  ASSERT_EQ(windowing_.messages.size(), 1u);
  EXPECT_EQ(windowing_.messages[0].text, "File must be opened first");
  EXPECT_EQ(windowing_.messages[0].caption, "Note");
  EXPECT_EQ(windowing_.messages[0].buttons, MessageButtons::Ok);
  // Without a name chosen yet, saving first asks for one.
  windowing_.saveAnswers.push_back(Target());
  window_.Command(command::kSaveMarked);
  EXPECT_EQ(windowing_.saveDialogNames.size(), 1u);
  EXPECT_EQ(windowing_.messages.back().text, "There are no marked games");
  EXPECT_FALSE(fs::exists(Target()));
}

TEST_F(SaveCommandsTest, MarksTravelWithTheirGamesWhenTheSettingsSort) {
  OpenFixture();
  // Remembered by game number, because the sort may move the game to another row.
  const std::int16_t marked = window_.State().list.Row(2).gameNumber;
  window_.RightButtonDown({5, 1});
  // Stands in for the user: it edits the controls and returns the button that closes the dialog.
  windowing_.dialogScripts.push_back(
      [](const resources::DialogTemplate&, DialogHandler&, DialogControls& c) {
        c.SetChecked(resources::sort_dialog::kSortBack, true);
        c.SetText(resources::sort_dialog::kFrom, "2b");
        return resources::kIdOk;
      });
  window_.Command(command::kSortSettings);
  EXPECT_TRUE(window_.State().list.state.sortBack);
  // "2b" is Black's second move: two full moves of two plies, so ply 4.
  EXPECT_EQ(window_.State().list.state.fromPly, 4);
  for (int row = 1; row <= 3; ++row) {
    const GameEntry& entry = window_.State().list.Row(row);
    // Checks the unmarked rows as well, so a mark left behind on row 2 would show.
    EXPECT_EQ(entry.marked, entry.gameNumber == marked ? 1 : 0) << "row " << row;
  }
}

// With no list to sort, OK stores the range and nothing is repainted. "10w" is White's tenth move,
// ply 2 * 10 - 1 = 19, and the text is kept as typed beside the number.
TEST_F(SaveCommandsTest, SettingsWithoutAFileOnlyStoreTheRange) {
  windowing_.dialogScripts.push_back(
      [](const resources::DialogTemplate&, DialogHandler&, DialogControls& c) {
        c.SetText(resources::sort_dialog::kTo, "10w");
        return resources::kIdOk;
      });
  window_.Command(command::kSortSettings);
  EXPECT_EQ(window_.State().list.state.toPly, 19);
  EXPECT_EQ(window_.State().sortTransfer.toText, "10w");
  EXPECT_TRUE(windowing_.repaints.empty());
}

}  // namespace
}  // namespace zorvex::ui
