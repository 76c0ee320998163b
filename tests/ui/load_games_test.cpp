/*
 * Writes small PGN files, loads them with LoadGames and checks the resulting list, the message
 * boxes and the texts drawn. Write puts the games into a temporary file, and Load runs LoadGames
 * on it under HaltCodeOf, expecting no halt; tests of failing loads call HaltCodeOf themselves to
 * get the code. The list lives as long as the test, so settings made before a Load apply to it and
 * a second Load meets the rows of the first.
 */
#include "ui/load_games.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_windowing.h"
#include "support/halt_capture.h"
#include "support/scripted_console.h"

namespace zorvex {
namespace {

namespace fs = std::filesystem;

// Knight moves out and back: a legal game of any length.
std::string KnightGame(int plies) {
  std::string moves;
  for (int ply = 1; ply <= plies; ++ply) {
    const int move = (ply + 1) / 2;
    if (ply % 2 == 1) moves += std::to_string(move) + ".";
    // Odd moves bring a knight out and even moves take it back, so KnightGame(4) is "1.Nf3 Nf6
    // 2.Ng1 Ng8 ". The trailing space matters, since Write puts the result straight behind the
    // moves.
    moves += move % 2 == 1 ? (ply % 2 == 1 ? "Nf3 " : "Nf6 ") : (ply % 2 == 1 ? "Ng1 " : "Ng8 ");
  }
  return moves;
}

struct PgnGame {
  // The defaults let a game be written as just its moves in braces, which then counts as won by
  // White.
  PgnGame(std::string m, std::string r = "1-0", std::string tag = "")
      : moves(std::move(m)), result(std::move(r)), extraTag(std::move(tag)) {}
  std::string moves;
  std::string result;
  std::string extraTag;
};

class LoadGamesTest : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove(path_); }

  std::string Write(const std::vector<PgnGame>& games) {
    // Binary mode keeps the CR LF pairs as they are written. The stream is closed on return, so
    // the file is complete before LoadGames opens it.
    std::ofstream out(path_, std::ios::binary);
    for (const PgnGame& game : games) {
      out << "[Event \"Test\"]\r\n"
          << game.extraTag << "\r\n"
          << game.moves << game.result << "\r\n\r\n";
    }
    return path_.string();
  }

  // Loads and expects no halt.
  void Load(const std::vector<PgnGame>& games) {
    const std::string name = Write(games);
    const auto halt = testing::HaltCodeOf([&] { ui::LoadGames(name, list, window); });
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_FALSE(halt.has_value()) << "halted with " << *halt;
  }

  // The process id keeps test programs that run side by side from sharing a file.
  fs::path path_ =
      fs::temp_directory_path() / ("zorvex-load-" + std::to_string(::getpid()) + ".pgn");
  testing::ScriptedConsole console;
  testing::FakeWindowing window;
  GameList list;
};

TEST_F(LoadGamesTest, ListsTheFirst380GamesInFileOrder) {
  std::vector<PgnGame> games(500, PgnGame{KnightGame(4)});
  Load(games);
  EXPECT_EQ(list.state.count, 380);
  for (int row = 1; row <= 380; ++row) ASSERT_EQ(list.Row(row).gameNumber, row);
  EXPECT_TRUE(window.messages.empty());
  EXPECT_TRUE(console.Transcript().empty());
}

TEST_F(LoadGamesTest, KeptPositionsAndGridMeasures) {
  std::vector<PgnGame> games;
  games.push_back({KnightGame(40)});
  games.push_back({KnightGame(100)});
  games.push_back({KnightGame(126)});
  // These bring the count to 53, so zoomRows is limited by the height, 380 / 9 = 42, and not by
  // the number of games.
  for (int i = 0; i < 50; ++i) games.push_back({KnightGame(2)});
  Load(games);
  const ListState& state = list.state;
  EXPECT_EQ(list.Row(1).plyCount, 40);
  EXPECT_EQ(list.Row(1).keptCount, 40);
  EXPECT_EQ(list.Row(2).plyCount, 100);
  EXPECT_EQ(list.Row(2).keptCount, 56);
  EXPECT_EQ(state.maxPlyCount, 126);
  EXPECT_EQ(state.cellWidth, 9);
  EXPECT_DOUBLE_EQ(state.excessScale, 96.0 / 70.0);
  EXPECT_EQ(state.zoomRows, 42);
}

TEST_F(LoadGamesTest, CellWidthFollowsTheRange) {
  struct Case {
    std::int16_t toPly;
    std::int16_t cellWidth;
    std::int16_t zoomRows;
  } cases[] = {{255, 2, 3}, {1, 510, 0}, {56, 9, 3}};
  for (const Case& c : cases) {
    // Set before the load, which derives the cell width and the number of kept positions from it.
    list.state.toPly = c.toPly;
    Load({{KnightGame(20)}, {KnightGame(20)}, {KnightGame(20)}});
    EXPECT_EQ(list.state.cellWidth, c.cellWidth) << c.toPly;
    EXPECT_EQ(list.state.zoomRows, c.zoomRows) << c.toPly;
    EXPECT_EQ(list.Row(1).keptCount, std::min<int>(20, c.toPly));
  }
}

TEST_F(LoadGamesTest, NoExcessWhenTheLongestGameFitsTheRange) {
  Load({{KnightGame(56)}, {KnightGame(30)}});
  EXPECT_EQ(list.state.maxPlyCount, 56);
  EXPECT_EQ(list.state.excessScale, 0.0);
}

TEST_F(LoadGamesTest, OrderBarsAndCountdownRoundHalfToEven) {
  Load(std::vector<PgnGame>(3, PgnGame{KnightGame(2)}));
  EXPECT_EQ(list.Row(1).orderBar, 13);
  EXPECT_EQ(list.Row(2).orderBar, 27);
  EXPECT_EQ(list.Row(3).orderBar, 40);
  ASSERT_EQ(window.texts.size(), 3u);
  // The texts fit 10 x (3 - row) / 3, which is 6.67, 3.33 and 0.
  EXPECT_EQ(window.texts[0].text, "  7 ");
  EXPECT_EQ(window.texts[1].text, "  3 ");
  EXPECT_EQ(window.texts[2].text, "  0 ");
  EXPECT_EQ(window.texts[0].at, (ui::Point{100, 100}));

  Load(std::vector<PgnGame>(16, PgnGame{KnightGame(2)}));
  // Here the halves occur: 40 / 16 = 2.5 becomes 2, and for row 3 7.5 becomes 8.
  EXPECT_EQ(list.Row(1).orderBar, 2);
  EXPECT_EQ(list.Row(3).orderBar, 8);

  Load({PgnGame{KnightGame(2)}});
  EXPECT_EQ(list.Row(1).orderBar, 40);
}

TEST_F(LoadGamesTest, ColoursKeysResultAndMarks) {
  Load({{"1.e4 e5 ", "0-1", "[Annotator \"&& keep\"]"}, {"1.d4 ", "1/2-1/2"}, {"1.c4 ", "*"}});
  const GameEntry& first = list.Row(1);
  ASSERT_EQ(first.keptCount, 2);
  EXPECT_EQ(first.colours[0], 0x007F8B08u);
  EXPECT_EQ(first.colours[1], 0x007F9100u);
  EXPECT_EQ(first.keys[0], 74688);
  EXPECT_EQ(first.keys[1], 73712);
  EXPECT_EQ(first.result, 3);
  EXPECT_EQ(first.marked, 1);
  EXPECT_EQ(list.Row(2).result, 2);
  EXPECT_EQ(list.Row(2).marked, 0);
  EXPECT_EQ(list.Row(3).result, 0);
}

TEST_F(LoadGamesTest, KeptPositionsNeverExceedThePliesPlayed) {
  // The last move number promises 30 moves, the text holds three plies; a
  // game whose last words carry no number has length 0 but keeps its plies.
  Load({{"1.e4 e5 30.Nf3 "}, {"1.e4 e5 Nf3 ", "*"}, {KnightGame(10)}});
  // The length comes from the last move number: White's 30th move is ply 2 x 30 - 1 = 59. Limiting
  // it to the range alone would keep 56 positions, though three were played.
  EXPECT_EQ(list.Row(1).plyCount, 59);
  EXPECT_EQ(list.Row(1).keptCount, 3);
  EXPECT_EQ(list.Row(2).plyCount, 0);
  EXPECT_EQ(list.Row(2).keptCount, 3);
}

TEST_F(LoadGamesTest, AFileThatCannotBeLoadedEndsWith999) {
  const std::string missing = (fs::temp_directory_path() / "zorvex-no-such-file.pgn").string();
  EXPECT_EQ(testing::HaltCodeOf([&] { ui::LoadGames(missing, list, window); }), 999);
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].caption, "Error");
  // Position 0 means the text starts with these words; what follows them is left open.
  EXPECT_EQ(window.messages[0].text.rfind("I/O Result : ", 0), 0u);
  EXPECT_NE(window.messages[0].text.find("Could not open " + missing), std::string::npos);
}

TEST_F(LoadGamesTest, ABadMoveEndsWith999) {
  // The first game is sound, yet one bad move in the second ends the whole load. The message names
  // it as Black's second move.
  const std::string name = Write({{KnightGame(4)}, {"1.e4 e5 2.Nf3 {good} Nc6 "}});
  EXPECT_EQ(testing::HaltCodeOf([&] { ui::LoadGames(name, list, window); }), 999);
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].text, "Bad move: (2...{good})");
  EXPECT_EQ(window.messages[0].caption, "Error");
  EXPECT_EQ(window.messages[0].buttons, MessageButtons::Ok);
}

TEST_F(LoadGamesTest, ASecondLoadReplacesTheFirst) {
  Load(std::vector<PgnGame>(5, PgnGame{KnightGame(30)}));
  Load({{KnightGame(6)}});
  EXPECT_EQ(list.state.count, 1);
  EXPECT_EQ(list.Row(1).keptCount, 6);
  // The stored games must be replaced along with the rows, not added to.
  EXPECT_EQ(list.games.Count(), 1);
}

}  // namespace
}  // namespace zorvex
