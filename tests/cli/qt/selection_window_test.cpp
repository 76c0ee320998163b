// The whole program opening a selection, against zorvex-cli: a selection
// named on the command line shows the grid that render paints with the same
// criteria, and "Games through this position" after a click shows the games
// that list selects with that position.

#include <gtest/gtest.h>

#include <QImage>
#include <QtTest/QTest>
#include <cctype>
#include <filesystem>
#include <random>
#include <sstream>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/qt/render_command.h"
#include "image_differences.h"
#include "resources/menu_resource.h"
#include "support/game_files.h"
#include "support/qt/running_program_fixture.h"
#include "ui/command_line.h"

namespace zorvex::cli {
namespace {

namespace fs = std::filesystem;

class ProgramSelectionTest : public zorvex::testing::RunningProgramTest {
 protected:
  const ui::MainWindowState& State() { return app_.Window().State(); }
  bool Drawn() { return State().fileOpen && !app_.Frame().Client().PaintPending(); }
  QImage ClientArea() {
    return app_.Frame().Client().Image().copy(0, 0, kClientWidth, kClientHeight);
  }
};

std::string ScratchPng() {
  return (fs::path(::testing::TempDir()) /
          ("zorvex-selection-" + std::to_string(std::random_device()()) + ".png"))
      .string();
}

using zorvex::testing::Differences;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Runs zorvex-cli on the arguments; its standard output.
std::string RunCliCommand(const std::vector<std::string>& arguments) {
  CommandList commands;
  commands.push_back(MakeListCommand());
  commands.push_back(MakeRenderCommand());
  std::ostringstream out, err;
  EXPECT_EQ(RunCli(commands, arguments, out, err), kStatusOk) << err.str();
  return out.str();
}

// The second column of list's rows: the games by their numbers in the file.
std::vector<std::int64_t> ListedGames(const std::string& listed) {
  std::vector<std::int64_t> games;
  std::istringstream lines(listed);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    games.push_back(std::stoll(line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1)));
  }
  return games;
}

// The large sample's Tal games, more than the window lists; without it, the
// bundled sample's games of Fischer.
TEST_F(ProgramSelectionTest, ACommandLineSelectionShowsTheGridRenderPaints) {
  const bool large = zorvex::testing::HaveSamples();
  const std::string file = large ? zorvex::testing::SamplePath("pgnmentor-carlsen-kasparov-tal.pgn")
                                 : zorvex::testing::BundledSample();
  const std::string player = large ? "Tal" : "Fischer";
  const ui::CommandLine line =
      ui::ReadCommandLine(std::vector<std::string>{"--player", player, file});
  ASSERT_EQ(line.error, "");
  app_.SelectAtStart(line.criteria);
  app_.OpenAtStart(line.fileName);
  QImage shown;
  script_.When([this] { return Drawn(); },
               [this, &shown] {
                 shown = ClientArea();
                 app_.Frame().close();
               });
  EXPECT_EQ(Run(), 0);
  ASSERT_TRUE(script_.Done());
  const GameList& list = State().list;
  ASSERT_TRUE(list.selection.has_value());
  EXPECT_EQ(list.state.count, large ? 380 : list.selection->chosen);
  // Every stored game has the player's name in its White or Black tag, in
  // any case ("Antal" holds "tal").
  for (std::int64_t stored = 1; stored <= list.games.Count(); ++stored) {
    const std::string_view text = list.games.Game(stored).text;
    const std::size_t white = text.find("[White \""), black = text.find("[Black \"");
    const std::string tags = std::string(text.substr(white, text.find('\r', white) - white)) + ' ' +
                             std::string(text.substr(black, text.find('\r', black) - black));
    EXPECT_NE(Lower(tags).find(Lower(player)), std::string::npos)
        << list.FileNumber(stored) << ": " << tags;
  }

  const std::string png = ScratchPng();
  RunCliCommand({"render", file, "--player", player, "-o", png});
  QImage rendered;
  ASSERT_TRUE(rendered.load(QString::fromStdString(png), "PNG"));
  fs::remove(png);
  EXPECT_EQ(Differences(shown, rendered), 0);
}

// A click on the second cell of a game that opens 1.e4 c5, then the command.
TEST_F(ProgramSelectionTest, GamesThroughThisPositionShowsWhatListSelectsWithIt) {
  const std::string file = zorvex::testing::BundledSample();
  const std::string fen = "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2";
  app_.OpenAtStart(file);
  std::vector<std::int64_t> shown;
  const auto action = [this](std::int16_t id) {
    return app_.Frame().findChild<QAction*>(QStringLiteral("action%1").arg(id));
  };
  script_
      .When([this] { return Drawn(); },
            [&] {
              const GameList& list = State().list;
              int row = 0;
              for (int r = 1; r <= list.state.count && row == 0; ++r) {
                if (list.games.Game(list.Row(r).gameNumber).MoveText().starts_with("1.e4 c5 ")) {
                  row = r;
                }
              }
              ASSERT_GT(row, 0);
              EXPECT_FALSE(app_.Window().CommandEnabled(resources::command::kGamesThroughPosition));
              QTest::mouseClick(&app_.Frame().Client(), Qt::LeftButton, {},
                                QPoint(40 + 9 + 4, row - 1));
              EXPECT_TRUE(app_.Window().CommandEnabled(resources::command::kGamesThroughPosition));
              action(resources::command::kGamesThroughPosition)->trigger();
            })
      .When([this] { return Drawn() && State().list.selection.has_value(); },
            [&] {
              for (int row = 1; row <= State().list.state.count; ++row) {
                shown.push_back(State().list.FileNumber(State().list.Row(row).gameNumber));
              }
              app_.Frame().close();
            });
  EXPECT_EQ(Run(), 0);
  ASSERT_TRUE(script_.Done());
  const std::vector<std::int64_t> listed =
      ListedGames(RunCliCommand({"list", file, "--position", fen}));
  EXPECT_GT(listed.size(), 10U);
  EXPECT_EQ(shown, listed);
}

}  // namespace
}  // namespace zorvex::cli
