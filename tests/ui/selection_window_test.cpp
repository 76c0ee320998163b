// A selection of a file in the main window: the games the criteria choose
// are opened as a file is, keep their numbers in the file, and a line under
// the grid tells which of them are listed; no game chosen leaves the window
// as it was when the selection was asked for in the window; "Games through
// this position" opens the games through the clicked cell's position.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "gamelist/selection_loading.h"
#include "resources/menu_resource.h"
#include "support/fake_windowing.h"
#include "support/halt_capture.h"
#include "support/scratch_folder.h"
#include "support/scripted_console.h"
#include "ui/cell_position.h"
#include "ui/count_line.h"
#include "ui/main_window.h"

namespace zorvex::ui {
namespace {

using testing::FakeWindowing;
using testing::HaltCodeOf;
using testing::ScratchFolder;
namespace command = resources::command;

// Game 2 transposes into game 1's position after 1.e4 e5 2.Nf3 (Black to
// move); game 4 passes through the same placement with White to move, one
// ply later; game 3 and game 5 never reach it.
const char* const kGames =
    "[Event \"Open\"]\n[White \"Tal, Mihail\"]\n[Black \"Smyslov\"]\n[Result \"1-0\"]\n\n"
    "1.e4 e5 2.Nf3 Nc6 1-0\n\n"
    "[Event \"Club\"]\n[White \"Petrosian\"]\n[Black \"Tal, M.\"]\n[Result \"0-1\"]\n\n"
    "1.Nf3 e5 2.e4 Nc6 0-1\n\n"
    "[Event \"Open\"]\n[White \"Keres\"]\n[Black \"Botvinnik\"]\n[Result \"1/2-1/2\"]\n\n"
    "1.d4 d5 2.c4 e6 1/2-1/2\n\n"
    "[Event \"Club\"]\n[White \"Bronstein\"]\n[Black \"Geller\"]\n[Result \"1-0\"]\n\n"
    "1.Nf3 e6 2.e4 e5 3.Nc3 1-0\n\n"
    "[Event \"Open\"]\n[White \"tal\"]\n[Black \"Spassky\"]\n[Result \"*\"]\n\n"
    "1.c4 e5 *\n";

std::string Bytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Criteria Read(const std::vector<std::pair<std::string, std::string>>& options) {
  Criteria criteria;
  for (const auto& [option, value] : options) {
    std::string message;
    EXPECT_TRUE(AddCriterion(criteria, option, value, message)) << message;
  }
  return criteria;
}

class SelectionWindowTest : public ::testing::Test {
 protected:
  SelectionWindowTest() {
    std::ofstream(file_, std::ios::binary) << kGames;
    window.SetSelectionDialog([this](SelectionRequest& request) {
      if (!asked) return false;
      request = *asked;
      return true;
    });
  }

  // The numbers in the file of the listed games, in file order.
  std::vector<std::int64_t> Listed() const {
    const GameList& list = window.State().list;
    std::vector<std::int64_t> numbers;
    for (std::int64_t stored = 1; stored <= list.state.count; ++stored) {
      numbers.push_back(list.FileNumber(stored));
    }
    return numbers;
  }
  // The top pixel row of the stored game's row.
  int PixelRowOf(std::int16_t stored) const {
    const GameList& list = window.State().list;
    for (int row = 1; row <= list.state.count; ++row) {
      if (list.Row(row).gameNumber == stored) return row - 1;
    }
    ADD_FAILURE() << "game " << stored << " is not listed";
    return 0;
  }
  static int CellX(int cell) { return 40 + (cell - 1) * 9 + 4; }

  void AskInTheWindow(const Criteria& criteria) {
    asked = SelectionRequest{file_, criteria, false};
    window.Command(command::kOpenSelection);
  }

  ScratchFolder folder_;
  const std::string file_ = folder_.Path("games.pgn");
  FakeWindowing windowing;
  MainWindow window{windowing};
  std::optional<SelectionRequest> asked;
};

TEST_F(SelectionWindowTest, TheChosenGamesAreListedWithTheirNumbersInTheFile) {
  ASSERT_TRUE(window.OpenSelection(file_, Read({{"--player", "tal"}}), SelectionFailure::Ends));
  EXPECT_EQ(Listed(), (std::vector<std::int64_t>{1, 2, 5}));
  const MainWindowState& state = window.State();
  EXPECT_TRUE(state.fileOpen);
  ASSERT_TRUE(state.list.selection.has_value());
  EXPECT_EQ(SelectionCountLine(*state.list.selection, state.list.state.count),
            "games 1-3 of 3 chosen of 5");
  // The grid's painting ends with the line under the grid.
  window.Paint();
  ASSERT_FALSE(windowing.texts.empty());
  EXPECT_EQ(windowing.texts.back().text, "games 1-3 of 3 chosen of 5");
  EXPECT_EQ(windowing.texts.back().at, kCountLineAt);
  // The information box names the game by its number in the file.
  window.LeftButtonDown({CellX(2), PixelRowOf(3)});
  EXPECT_NE(windowing.texts.back().text.find("\r#5 tal - Spassky"), std::string::npos)
      << windowing.texts.back().text;
}

// The reader's notices about the whole file come first, each with its
// pause, as a load shows them.
TEST_F(SelectionWindowTest, TheReadersNoticesOfTheWholeFileAreShownFirst) {
  std::ofstream(file_, std::ios::binary | std::ios::app) << "\n[Event \"Unfinished\"]\n\n1.e4\n";
  testing::ScriptedConsole console;
  ASSERT_TRUE(window.OpenSelection(file_, Read({{"--player", "tal"}}), SelectionFailure::Ends));
  EXPECT_NE(console.Transcript().find("Non-blank text follows last game"), std::string::npos)
      << console.Transcript();
  EXPECT_EQ(console.ReadCount(), 1);
  EXPECT_EQ(Listed(), (std::vector<std::int64_t>{1, 2, 5}));
}

// Of more chosen games than the window keeps, the first 4000 are stored,
// without the notice of a file that holds more; the count tells them all.
TEST_F(SelectionWindowTest, TheWindowKeepsTheFirst4000ChosenGames) {
  const std::string many = folder_.ShortGames(4100);
  testing::ScriptedConsole console;
  ASSERT_TRUE(window.OpenSelection(many, Read({{"--skip", "50"}}), SelectionFailure::Ends));
  const GameList& list = window.State().list;
  EXPECT_EQ(list.games.Count(), 4000);
  EXPECT_EQ(list.FileNumber(1), 51);
  EXPECT_EQ(list.FileNumber(4000), 4050);
  EXPECT_EQ(console.ReadCount(), 0) << console.Transcript();
  EXPECT_EQ(SelectionCountLine(*list.selection, list.state.count),
            "games 51-430 of 4100 chosen of 4100");
}

TEST_F(SelectionWindowTest, SaveMarkedWritesTheChosenGamesText) {
  ASSERT_TRUE(window.OpenSelection(file_, Read({{"--result", "1-0"}}), SelectionFailure::Ends));
  window.Command(command::kMarkAll);
  const std::string saved = folder_.Path("marked.pgn");
  windowing.saveAnswers.push_back(saved);
  window.Command(command::kSaveMarked);
  const std::string text = Bytes(saved);
  EXPECT_NE(text.find("1.e4 e5 2.Nf3 Nc6 1-0"), std::string::npos) << text;
  EXPECT_NE(text.find("1.Nf3 e6 2.e4 e5 3.Nc3 1-0"), std::string::npos) << text;
  EXPECT_EQ(text.find("Petrosian"), std::string::npos) << text;
}

// Nothing chosen: the box of a file without games; asked for in the window,
// the window keeps what it showed, named at the start, the program ends as
// it does for a file without games.
TEST_F(SelectionWindowTest, NoGameChosenLeavesTheWindowOrEndsAtTheStart) {
  windowing.openAnswers.push_back(file_);
  window.Command(command::kOpen);
  ASSERT_EQ(window.State().list.state.count, 5);
  const int repaints = static_cast<int>(windowing.repaints.size());
  AskInTheWindow(Read({{"--player", "Nobody"}}));
  ASSERT_EQ(windowing.messages.size(), 1U);
  EXPECT_EQ(windowing.messages[0].text, "No games to get");
  EXPECT_EQ(windowing.messages[0].caption, "Error");
  EXPECT_EQ(window.State().list.state.count, 5);
  EXPECT_FALSE(window.State().list.selection.has_value());
  EXPECT_EQ(static_cast<int>(windowing.repaints.size()), repaints);
  EXPECT_EQ(windowing.CurrentCursor(), Cursor::Arrow);

  const std::optional<int> halt = HaltCodeOf([&] {
    window.OpenSelection(file_, Read({{"--eco", "E99"}}), SelectionFailure::Ends);
  });
  EXPECT_EQ(halt, 999);
  EXPECT_EQ(windowing.messages.back().text, "No games to get");
}

// A file that cannot be opened, asked for in the window, is told and
// changes nothing.
TEST_F(SelectionWindowTest, AFileThatCannotBeOpenedFromTheDialogIsTold) {
  asked = SelectionRequest{folder_.Path("missing.pgn"), Criteria{}, false};
  window.Command(command::kOpenSelection);
  ASSERT_EQ(windowing.messages.size(), 1U);
  EXPECT_NE(windowing.messages[0].text.find("Could not open"), std::string::npos);
  EXPECT_FALSE(window.State().fileOpen);
}

TEST_F(SelectionWindowTest, GamesThroughThisPositionOpensTheGamesThatReachIt) {
  windowing.openAnswers.push_back(file_);
  window.Command(command::kOpen);
  EXPECT_FALSE(window.CommandEnabled(command::kGamesThroughPosition));
  window.Command(command::kGamesThroughPosition);
  EXPECT_EQ(window.State().list.state.count, 5);

  // Past the end of game 1 (four plies), and in the excess area: no position.
  window.LeftButtonDown({CellX(5), PixelRowOf(1)});
  EXPECT_FALSE(window.CommandEnabled(command::kGamesThroughPosition));
  window.LeftButtonDown({600, PixelRowOf(1)});
  EXPECT_FALSE(window.CommandEnabled(command::kGamesThroughPosition));

  window.LeftButtonDown({CellX(3), PixelRowOf(1)});  // after 1.e4 e5 2.Nf3
  EXPECT_TRUE(window.CommandEnabled(command::kGamesThroughPosition));
  window.Command(command::kGamesThroughPosition);
  EXPECT_EQ(Listed(), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(window.State().shownFile, file_);
  // A new list, no clicked cell.
  EXPECT_FALSE(window.CommandEnabled(command::kGamesThroughPosition));

  // Within the selection, the whole file is searched again.
  window.LeftButtonDown({CellX(1), PixelRowOf(1)});  // after 1.e4
  window.Command(command::kGamesThroughPosition);
  EXPECT_EQ(Listed(), (std::vector<std::int64_t>{1}));
}

TEST(CountLine, TellsWhichOfTheChosenGamesAreListed) {
  const struct Case {
    SelectionCounts counts;
    std::int16_t listed;
    const char* line;
  } cases[] = {
      {{0, 2443, 8648, false}, 380, "games 1-380 of 2443 chosen of 8648"},
      {{380, 2063, 8648, false}, 380, "games 381-760 of 2443 chosen of 8648"},
      {{2400, 43, 8648, false}, 43, "games 2401-2443 of 2443 chosen of 8648"},
      {{4, 1, 10, false}, 1, "game 5 of 5 chosen of 10"},
      {{0, 400, 5123, true}, 380, "games 1-380 of 400 chosen of the first 5123"},
  };
  for (const Case& c : cases) EXPECT_EQ(SelectionCountLine(c.counts, c.listed), c.line);
}

TEST(CellPosition, IsThePlacementAndSideToMoveTheCellShows) {
  const struct Case {
    const char* what;
    std::string text;
    std::int16_t cell;
    bool reached;
    const char* fen;
  } cases[] = {
      {"after 1.e4", "[Event \"x\"]\r1.e4 e5 *", 1, true,
       "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b"},
      {"after 1.e4 e5", "[Event \"x\"]\r1.e4 e5 *", 2, true,
       "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w"},
      {"past the end", "[Event \"x\"]\r1.e4 e5 *", 3, false, ""},
      // Black moves first: the first cell shows the start.
      {"a set-up game's start", "[FEN \"4k3/8/8/8/8/8/8/4K2R b K - 0 30\"]\r30...Kd7 31.O-O *", 1,
       true, "4k3/8/8/8/8/8/8/4K2R b"},
      {"a set-up game's first move", "[FEN \"4k3/8/8/8/8/8/8/4K2R b K - 0 30\"]\r30...Kd7 31.O-O *",
       2, true, "8/3k4/8/8/8/8/8/4K2R w"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameView game{c.text};
    game.moveOneOffset = static_cast<std::int32_t>(c.text.find('\r') + 1);
    game.moveTextLength = static_cast<std::int32_t>(c.text.size()) - game.moveOneOffset - 2;
    std::string fen;
    EXPECT_EQ(CellPositionFen(game, c.cell, fen), c.reached);
    if (c.reached) {
      EXPECT_EQ(fen, c.fen);
    }
  }
}

}  // namespace
}  // namespace zorvex::ui
