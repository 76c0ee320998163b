/*
 * Checks setting marks on list rows and saving the marked games to a file. The fixture writes
 * eight small games to a folder of its own and loads them; a test then changes marks, row order or
 * the save state, calls SaveMarked, and looks at the recorded messages, at needSaveName and at the
 * bytes on disk. Saved files are also read back and compared with the texts in the store.
 */
#include "gamelist/marking.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "collection/game_store.h"
#include "gamelist/list_loading.h"
#include "support/fake_windowing.h"
#include "support/full_disk_file.h"
#include "support/game_files.h"
#include "support/halt_capture.h"
#include "support/recording_report.h"
#include "support/scripted_console.h"
#include "support/stored_games.h"

namespace zorvex {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the CR LF pairs as written. A file that cannot be opened reads as an empty
// string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class MarkingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_);
    std::ofstream out(dir_ / "games.pgn", std::ios::binary);
    // The number in the tags makes each stored text different, so a wrong order or a wrong game
    // shows up in the comparison. Odd games stop after 2. Nf3, even ones go on with Nc6.
    for (int game = 1; game <= 8; ++game) {
      out << "[Event \"Game " << game << "\"]\r\n[White \"W" << game << "\"]\r\n\r\n1. e4 e5 2. Nf"
          << (game % 2 ? "3" : "3 Nc6") << " 1-0\r\n\r\n";
    }
    // Closing flushes the games to disk before LoadList reads them.
    out.close();
    std::string message;
    ASSERT_TRUE(LoadList((dir_ / "games.pgn").string(), list_, {}, {}, message)) << message;
    state_.fileOpen = true;
    state_.saveFileName = (dir_ / "marked.pgn").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Shows the rows in the order of these game numbers (as a sort would).
  void ShowInOrder(const std::vector<int>& games) {
    // Swaps each wanted game into its place, searching from that place down so that rows already
    // set stay put. With {7, 2, 5} the rows 1 to 8 become 7, 2, 5, 4, 3, 6, 1, 8.
    for (std::size_t i = 0; i < games.size(); ++i) {
      for (int row = static_cast<int>(i) + 1; row <= list_.state.count; ++row) {
        if (list_.Row(row).gameNumber == games[i])
          std::swap(list_.Row(static_cast<int>(i) + 1), list_.Row(row));
      }
    }
  }

  // Goes by game number and not by row, so it marks the same games before and after ShowInOrder.
  void Mark(std::initializer_list<int> games) {
    for (int row = 1; row <= list_.state.count; ++row) {
      for (int game : games) {
        if (list_.Row(row).gameNumber == game) list_.Row(row).marked = 1;
      }
    }
  }

  // The stored texts of a saved file, read back as the program reads.
  std::vector<std::string> ReadBack(const fs::path& path) {
    DiskTextFile file;
    // A store of its own, so that reading back leaves the games of list_ as they are.
    GameStore games;
    std::string message;
    // The ASSERT macros need a function returning void, so a failed load is recorded here and
    // gives an empty list.
    if (!LoadGameFile(file, path.string(), games, {}, message)) {
      ADD_FAILURE() << message;
      return {};
    }
    return testing::TextsOf(games);
  }

  // Looks the texts up by game number in the store, so they come in the order of the arguments
  // whatever the rows show.
  std::vector<std::string> Stored(std::initializer_list<int> games) {
    std::vector<std::string> texts;
    for (int game : games) texts.emplace_back(list_.games.Game(game).text);
    return texts;
  }

  // The process id keeps test programs running at the same time out of each other's folder.
  fs::path dir_ = fs::temp_directory_path() / ("zorvex-marking-" + std::to_string(::getpid()));
  testing::ScriptedConsole console_;
  testing::FakeWindowing window_;
  GameList list_;
  SaveState state_;
};

TEST_F(MarkingTest, MarkedGamesAreWrittenInDisplayOrder) {
  ShowInOrder({7, 2, 5});
  // Marked in another order than shown, so the expected 7, 2, 5 can only come from the rows.
  Mark({5, 7, 2});
  const std::vector<std::string> expected = Stored({7, 2, 5});
  SaveMarked(list_, false, state_, window_);
  EXPECT_TRUE(window_.messages.empty());
  EXPECT_FALSE(state_.needSaveName);
  const std::string bytes = ReadBytes(state_.saveFileName);
  EXPECT_EQ(bytes.rfind("\r\n[Event \"Game 7\"]\r\n[White \"W7\"]\r\n\r\n1.e4 e5 2.Nf3 1-0\r\n", 0),
            0u);
  EXPECT_EQ(ReadBack(state_.saveFileName), expected);
}

// Three ways to have nothing to save, each giving one message: no mark was set, the marks were
// cleared again, and no file is open although every row is marked.
TEST_F(MarkingTest, NothingToSave) {
  SaveMarked(list_, false, state_, window_);
  SetAllMarks(list_, 1);
  SetAllMarks(list_, 0);
  EXPECT_FALSE(AnyMarked(list_));
  SaveMarked(list_, true, state_, window_);
  state_.fileOpen = false;
  SetAllMarks(list_, 1);
  SaveMarked(list_, false, state_, window_);
  ASSERT_EQ(window_.messages.size(), 3u);
  for (const auto& message : window_.messages) {
    EXPECT_EQ(message.text, "There are no marked games");
    EXPECT_EQ(message.caption, "Note");
  }
  EXPECT_FALSE(fs::exists(state_.saveFileName));
}

TEST_F(MarkingTest, OverwriteQuestion) {
  { std::ofstream(state_.saveFileName, std::ios::binary) << "earlier"; }
  Mark({1});
  // The first save is cancelled and the second confirmed.
  window_.messageAnswers = {MessageAnswer::Cancel, MessageAnswer::Ok};
  // Starts as false, so the true found after the cancelled save was set by SaveMarked.
  state_.needSaveName = false;

  SaveMarked(list_, true, state_, window_);
  ASSERT_EQ(window_.messages.size(), 1u);
  EXPECT_EQ(window_.messages[0].text, "Overwrite existing " + state_.saveFileName + "?");
  EXPECT_EQ(window_.messages[0].caption, "Note");
  EXPECT_EQ(window_.messages[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(ReadBytes(state_.saveFileName), "earlier");
  EXPECT_TRUE(state_.needSaveName);

  SaveMarked(list_, true, state_, window_);
  EXPECT_EQ(ReadBack(state_.saveFileName).size(), 1u);
  EXPECT_FALSE(state_.needSaveName);
}

TEST_F(MarkingTest, AFileThatCannotBeCreated) {
  Mark({1});
  // The first target lies in a folder that does not exist, the second is itself a folder.
  for (const fs::path& target : {dir_ / "no-such-folder" / "marked.pgn", dir_}) {
    // Messages pile up in the window, so they are cleared for the count below to cover one target.
    window_.messages.clear();
    state_.saveFileName = target.string();
    state_.needSaveName = true;
    SaveMarked(list_, false, state_, window_);
    ASSERT_EQ(window_.messages.size(), 1u) << target;
    EXPECT_EQ(window_.messages[0].text, "Cannot write to file " + target.string());
    EXPECT_EQ(window_.messages[0].caption, "Error");
    EXPECT_TRUE(state_.needSaveName);
  }
}

TEST_F(MarkingTest, AWriteThatFailsHalfwayLeavesTheEarlierFileAlone) {
  const std::string earlier = "[Event \"kept\"]\r\n\r\n1.d4 d5 1-0\r\n";
  { std::ofstream(state_.saveFileName, std::ios::binary) << earlier; }
  SetAllMarks(list_, 1);
  testing::RecordingReportPlatform report;
  // A failed write halts the program instead of showing a window message; the halt code is caught
  // here so that the checks below can run.
  const auto code = testing::HaltCodeOf([&] {
    SaveMarked(list_, false, state_, window_,
               [] { return std::make_unique<testing::FullDiskFile>(100); });
  });
  EXPECT_EQ(code, 999);
  ASSERT_EQ(report.Dialogs().size(), 1u);
  // The file and the system's reason below the code.
  EXPECT_EQ(report.Dialogs()[0].text, "An I/O error has occurred at 614. The result code is 28\n" +
                                          state_.saveFileName + ": No space left on device");
  EXPECT_EQ(ReadBytes(state_.saveFileName), earlier);
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename());
  // A partly written file left in the folder would be a third entry.
  EXPECT_EQ(left.size(), 2u) << "only games.pgn and marked.pgn remain";
}

TEST(MarkingRoundTrip, TheBundledSampleSavesToTheSameTexts) {
  testing::ScriptedConsole console;
  testing::FakeWindowing window;
  GameList list;
  std::string message;
  ASSERT_TRUE(LoadList(testing::BundledSample(), list, {}, {}, message)) << message;
  // Taken before saving, as the reference for the texts read back.
  const std::vector<std::string> stored = testing::TextsOf(list.games);
  SetAllMarks(list, 1);
  SaveState state;
  // Without this the save would end with the note that there are no marked games.
  state.fileOpen = true;
  const fs::path out =
      fs::temp_directory_path() / ("zorvex-roundtrip-" + std::to_string(::getpid()) + ".pgn");
  state.saveFileName = out.string();
  SaveMarked(list, false, state, window);
  DiskTextFile file;
  GameStore saved;
  ASSERT_TRUE(testing::OpenGameFile(file, out.string(), saved, message)) << message;
  ASSERT_EQ(saved.Count(), 219);
  EXPECT_EQ(testing::TextsOf(saved), stored);
  EXPECT_TRUE(console.Transcript().empty());
  fs::remove(out);
}

}  // namespace
}  // namespace zorvex
