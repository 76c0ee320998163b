#include "ui/board_follower.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "chess/fen.h"
#include "collection/game_store.h"
#include "pgn/position_at_ply.h"
#include "program/error_report.h"
#include "resources/menu_resource.h"
#include "selection/game_tags.h"
#include "support/fake_windowing.h"
#include "support/game_files.h"
#include "support/scratch_folder.h"
#include "support/scripted_console.h"
#include "support/stored_games.h"
#include "text/text_file.h"
#include "ui/grid_geometry.h"
#include "ui/main_window.h"

namespace zorvex::ui {
namespace {

namespace command = resources::command;

// The board window and the clipboard, recorded.
class FakeBoardScreen final : public BoardScreen {
 public:
  void ShowBoard(const BoardFrame& frame, bool open) override {
    if (open) opened = true;
    if (opened) shown.push_back(frame);
  }
  void SetClipboardText(std::string_view utf8) override { clipboard.emplace_back(utf8); }

  bool opened = false;
  std::vector<BoardFrame> shown;  // what an open window showed, in order
  std::vector<std::string> clipboard;
};

const char* const kRuyLopez =
    "[Event \"Club\"]\n[White \"Anna M\xC3\xBCller\"]\n[Black \"Bob\"]\n[Result \"*\"]\n\n"
    "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *\n";
// Black moves first, from move 40, with the clock at 12.
const char* const kEndgame =
    "[Event \"Study\"]\n[White \"W\"]\n[Black \"B\"]\n[Result \"1-0\"]\n"
    "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 12 40\"]\n\n"
    "40... Kd7 41. Kd2 Kd6 42. e4 1-0\n";

// The last move's squares of a frame: "g1 f3", or "" for none.
std::string MarkedSquares(const BoardFrame& frame) {
  std::string text;
  for (const Square& square : {frame.lastFrom, frame.lastTo}) {
    if (square.file == 0) continue;
    if (!text.empty()) text += ' ';
    text += static_cast<char>('a' + square.file - 1);
    text += static_cast<char>('0' + square.rank);
  }
  return text;
}

// A window on the fake windowing with the program's own loader, and the
// board logic attached.
class BoardTest : public ::testing::Test {
 protected:
  BoardTest() { window.AttachBoard(screen); }

  void OpenGames(const std::string& text, const std::string& name = "games.pgn") {
    const std::string path = scratch.Path(name);
    std::ofstream(path, std::ios::binary) << text;
    OpenFile(path);
  }
  void OpenFile(const std::string& path) {
    windowing.openAnswers.push_back(path);
    window.Command(command::kOpen);
    ASSERT_TRUE(window.State().fileOpen);
  }
  // The row of game number n, wherever the sort on open put it.
  int RowOf(int game) const {
    const GameList& list = window.State().list;
    for (int row = 1; row <= list.state.count; ++row) {
      if (list.Row(row).gameNumber == game) return row;
    }
    return 0;
  }
  // A left press on cell `cell` (0: the excess area) of game number `game`.
  void ClickCell(int game, int cell, bool twice = false) {
    const int row = RowOf(game);
    ASSERT_GT(row, 0) << "no game " << game;
    const ListState& list = window.State().list.state;
    const int x = cell == 0 ? kClientWidth - 1 : kMarkWidth + (cell - 1) * list.cellWidth;
    const Point at{x, row - 1};
    window.LeftButtonDown(at);
    if (twice) window.LeftButtonDoubleClick(at);
  }
  const BoardFollower& Board() const { return *window.Board(); }

  testing::ScratchFolder scratch;
  testing::ScriptedConsole console;
  testing::FakeWindowing windowing;
  FakeBoardScreen screen;
  MainWindow window{windowing};
};

// A cell maps to the ply the information box shows: cell n is ply n, and
// for a game whose first move is Black's ply n - 1; the excess area is the
// game's start, a cell past its end its last position.
TEST_F(BoardTest, ACellShowsThePositionOfItsPly) {
  struct Case {
    int game;
    int cell;
    const char* move;
    const char* place;
    const char* fen;
    const char* marked;  // the last move's squares
  };
  const Case cases[] = {
      {1, 1, "1.e4", "ply 1 of 6, Black to move",
       "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "e2 e4"},
      {1, 3, "2.Nf3", "ply 3 of 6, Black to move",
       "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2", "g1 f3"},
      {1, 6, "3...a6", "ply 6 of 6, White to move",
       "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 4", "a7 a6"},
      {1, 30, "3...a6", "ply 6 of 6, White to move",
       "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 4", "a7 a6"},
      {1, 0, "Start", "ply 0 of 6, White to move",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", ""},
      {2, 1, "Start", "ply 0 of 4, Black to move", "4k3/8/8/8/8/8/4P3/4K3 b - - 12 40", ""},
      {2, 2, "40...Kd7", "ply 1 of 4, White to move", "8/3k4/8/8/8/8/4P3/4K3 w - - 13 41", "e8 d7"},
      {2, 5, "42.e4", "ply 4 of 4, Black to move", "8/8/3k4/8/4P3/8/3K4/8 b - e3 0 42", "e2 e4"},
  };
  OpenGames(std::string(kRuyLopez) + "\n" + kEndgame);
  for (const Case& c : cases) {
    SCOPED_TRACE("game " + std::to_string(c.game) + ", cell " + std::to_string(c.cell));
    ClickCell(c.game, c.cell);
    ASSERT_TRUE(Board().HasPosition());
    EXPECT_EQ(Board().Fen(), c.fen);
    EXPECT_EQ(Board().Frame().move, c.move);
    EXPECT_EQ(Board().Frame().place, c.place);
    EXPECT_EQ(FenPlacement(Board().Frame().board),
              std::string(c.fen).substr(0, std::string(c.fen).find(' ')));
    EXPECT_EQ(MarkedSquares(Board().Frame()), c.marked);
  }
  ClickCell(1, 2);
  EXPECT_EQ(Board().Frame().title, "games.pgn, game 1 - Zorvex board");
  EXPECT_EQ(Board().Frame().players, "Anna M\xC3\xBCller - Bob");
  ClickCell(2, 2);
  EXPECT_EQ(Board().Frame().title, "games.pgn, game 2 - Zorvex board");
  EXPECT_EQ(Board().Frame().players, "W - B");
}

TEST_F(BoardTest, ArrowKeysStepThroughTheGameAndTheWindowFollowsLaterClicks) {
  OpenGames(kRuyLopez);
  window.Command(command::kViewBoard);
  ASSERT_EQ(screen.shown.size(), 1u);
  EXPECT_FALSE(screen.shown.back().hasPosition);
  EXPECT_EQ(screen.shown.back().title, "Zorvex board");

  ClickCell(1, 3);
  ASSERT_EQ(screen.shown.size(), 2u);
  EXPECT_EQ(screen.shown.back().move, "2.Nf3");
  struct Step {
    BoardStep step;
    std::int16_t ply;
    const char* move;
  };
  const Step steps[] = {
      {BoardStep::Forward, 4, "2...Nc6"}, {BoardStep::Back, 3, "2.Nf3"},
      {BoardStep::Last, 6, "3...a6"},     {BoardStep::Forward, 6, "3...a6"},
      {BoardStep::First, 0, "Start"},     {BoardStep::Back, 0, "Start"},
      {BoardStep::Forward, 1, "1.e4"},
  };
  for (const Step& s : steps) {
    window.StepBoard(s.step);
    EXPECT_EQ(Board().Ply(), s.ply);
    EXPECT_EQ(screen.shown.back().move, s.move);
  }
  // Copy takes the position stepped to.
  window.Command(command::kCopyPosition);
  ASSERT_EQ(screen.clipboard.size(), 1u);
  EXPECT_EQ(screen.clipboard[0], "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");

  ClickCell(1, 5);
  EXPECT_EQ(screen.shown.back().move, "3.Bb5");
}

TEST_F(BoardTest, CopyTakesThePositionAndTheGameOfTheClickedCell) {
  OpenGames(kRuyLopez);
  // Before a click there is nothing to copy, and the clipboard keeps what
  // it holds.
  window.Command(command::kCopyPosition);
  window.Command(command::kCopyGame);
  EXPECT_TRUE(screen.clipboard.empty());

  ClickCell(1, 4);
  window.Command(command::kCopyPosition);
  window.Command(command::kCopyGame);
  ASSERT_EQ(screen.clipboard.size(), 2u);
  EXPECT_EQ(screen.clipboard[0],
            "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
  // As Save marked writes it, with LF line ends.
  EXPECT_EQ(screen.clipboard[1],
            "[Event \"Club\"]\n[White \"Anna M\xC3\xBCller\"]\n[Black \"Bob\"]\n[Result \"*\"]\n"
            "\n1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 *\n");

  // A new file: nothing to copy until its first click.
  OpenGames(kEndgame, "other.pgn");
  window.Command(command::kCopyPosition);
  EXPECT_EQ(screen.clipboard.size(), 2u);
  EXPECT_FALSE(Board().HasPosition());
}

TEST_F(BoardTest, ADoubleClickOnACellOpensTheBoard) {
  OpenGames(kRuyLopez);
  ClickCell(1, 2);
  EXPECT_FALSE(screen.opened);
  window.LeftButtonDoubleClick({10, 0});  // the mark column: no cell
  EXPECT_FALSE(screen.opened);
  ClickCell(1, 2, true);
  EXPECT_TRUE(screen.opened);
  ASSERT_FALSE(screen.shown.empty());
  EXPECT_EQ(screen.shown.back().move, "1...e5");
}

constexpr const char* kPgnExtract = "/usr/games/pgn-extract";

// A game as pgn-extract writes it with a FEN comment after every move.
struct ExtractedGame {
  std::string white, black, date;
  std::vector<std::string> fens;  // after ply 1, 2, ...
};

// The games of the file in pgn-extract's order (its file order, less those
// it refuses), without their comments and variations.
std::vector<ExtractedGame> FensOfPgnExtract(const std::string& file) {
  const std::string run =
      std::string(kPgnExtract) + " -C -V -N --fencomments -s -w 100000 '" + file + "'";
  std::string output = "\n";
  FILE* pipe = popen(run.c_str(), "r");
  if (pipe == nullptr) return {};
  char buffer[65536];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  pclose(pipe);
  std::vector<ExtractedGame> games;
  const std::regex part("\n\\[Event |\n\\[(White|Black|Date) \"([^\"]*)\"\\]|\\{ ([^}]*) \\}");
  for (auto it = std::sregex_iterator(output.begin(), output.end(), part);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (!m[1].matched && !m[3].matched) {
      games.emplace_back();
    } else if (games.empty()) {
      continue;
    } else if (m[3].matched) {
      games.back().fens.push_back(m[3].str());
    } else {
      (m[1] == "White"   ? games.back().white
       : m[1] == "Black" ? games.back().black
                         : games.back().date) = m[2].str();
    }
  }
  return games;
}

// The board's FEN at every ply of every game of the bundled sample, stepped
// through from each game's start, is the one pgn-extract writes after that
// ply.
TEST_F(BoardTest, EveryPositionOfTheSampleIsTheFenOfPgnExtract) {
  if (!std::filesystem::exists(kPgnExtract)) GTEST_SKIP() << kPgnExtract << " is not installed";
  const std::string sample = testing::BundledSample();
  const std::vector<ExtractedGame> expected = FensOfPgnExtract(sample);
  OpenFile(sample);
  ASSERT_EQ(window.State().list.state.count, static_cast<int>(expected.size()));
  int plies = 0;
  for (int game = 1; game <= static_cast<int>(expected.size()); ++game) {
    const auto& fens = expected[static_cast<std::size_t>(game - 1)].fens;
    ClickCell(game, 0);
    for (const std::string& fen : fens) {
      window.StepBoard(BoardStep::Forward);
      ASSERT_EQ(Board().Fen(), fen) << "game " << game << ", ply " << Board().Ply();
      ++plies;
    }
    window.StepBoard(BoardStep::Forward);
    EXPECT_EQ(Board().Ply(), static_cast<std::int16_t>(fens.size()));
  }
  EXPECT_EQ(plies, 5093);
}

// The same for the games of a real collection set up from FENs (odds games,
// with their own castling rights, move numbers and clocks) that replay to
// their end, each found in pgn-extract's output by its players and date.
TEST(FenOfSetUpGames, EveryPositionIsTheFenOfPgnExtract) {
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  if (!std::filesystem::exists(kPgnExtract)) GTEST_SKIP() << kPgnExtract << " is not installed";
  const std::string file = testing::SamplePath("pgn-extract-odds-fen-latin1.pgn");
  const std::vector<ExtractedGame> extracted = FensOfPgnExtract(file);
  testing::ScriptedConsole console;
  DiskTextFile text;
  GameStore games;
  std::string message;
  ASSERT_TRUE(testing::OpenGameFile(text, file, games, message)) << message;
  ErrorReporterScope reporter;
  Position position;
  position.Initialize();
  int compared = 0, plies = 0;
  for (std::int64_t n = 1; n <= games.Count(); ++n) {
    const GameView& game = games.Game(n);
    if (!StartOfGame(game.text).setUp) continue;
    std::string white, black, date;
    ForEachTag(game, [&](std::string_view name, std::string_view value) {
      if (name == "White") white = value;
      if (name == "Black") black = value;
      if (name == "Date") date = value;
    });
    const auto same = [&](const ExtractedGame& e) {
      return e.white == white && e.black == black && e.date == date;
    };
    const auto found = std::find_if(extracted.begin(), extracted.end(), same);
    if (found == extracted.end() || std::count_if(extracted.begin(), extracted.end(), same) != 1) {
      continue;
    }
    PlyPosition at;
    std::vector<std::string> fens;
    for (std::int16_t ply = 1; ReplayToPly(game, ply, position, at); ++ply) {
      fens.push_back(WriteFen(at.fen));
    }
    // Only the games that replay to their end, as pgn-extract's do.
    if (fens.size() != found->fens.size()) continue;
    EXPECT_EQ(fens, found->fens) << "game " << n;
    ++compared;
    plies += static_cast<int>(fens.size());
  }
  EXPECT_GE(compared, 20);
  EXPECT_GE(plies, 1500);
}

}  // namespace
}  // namespace zorvex::ui
