#include "gamelist/list_loading.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "colours/position_colour.h"
#include "colours/position_key.h"
#include "pgn/replay.h"
#include "program/error_report.h"
#include "support/game_files.h"
#include "support/scratch_folder.h"
#include "support/scripted_console.h"

namespace zorvex {
namespace {

// Loads the file; the notices handed over and the rows filled before each.
struct Loading {
  bool loaded = false;
  std::string message;
  std::vector<std::string> notices;
  std::vector<int> rows;
};

Loading Load(const std::string& path, GameList& list) {
  Loading loading;
  loading.loaded = LoadList(
      path, list,
      [&loading](const ReaderNotice& notice) { loading.notices.push_back(NoticeText(notice)); },
      [&loading](int row, int) { loading.rows.push_back(row); }, loading.message);
  return loading;
}

std::string Write(const testing::ScratchFolder& folder, const std::string& bytes) {
  const std::string path = folder.Path("games.pgn");
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// What goes wrong comes back as values, in file order, and nothing is shown:
// the console stays empty and the program goes on.
TEST(LoadList, HandsBackNoticesAndTheFirstBadMove) {
  testing::ScriptedConsole console;
  testing::ScratchFolder folder;
  GameList list;
  const Loading loading = Load(Write(folder,
                                     "1...e5 1-0\r\n"
                                     "[Event \"a\"]\r\n1.e4 e5 1-0\r\n"
                                     "[Event \"b\"]\r\n1.e4 e5 2.Ke3 0-1\r\n"
                                     "[Event \"c\"]\r\n1.d4 *\r\n"
                                     "1.e4 e5\r\n"),
                               list);
  EXPECT_FALSE(loading.loaded);
  EXPECT_EQ(loading.message, "Bad move: (2.Ke3)");
  EXPECT_EQ(loading.notices,
            (std::vector<std::string>{"Move 1 not found", "Non-blank text follows last game"}));
  EXPECT_EQ(loading.rows, (std::vector<int>{1, 2}));
  EXPECT_EQ(list.games.Count(), 3);
  EXPECT_EQ(list.Row(1).keptCount, 2);
  EXPECT_EQ(console.Transcript(), "");
  EXPECT_EQ(console.ReadCount(), 0);
}

TEST(LoadList, AFileThatCannotBeLoadedGivesTheReadersMessage) {
  testing::ScriptedConsole console;
  testing::ScratchFolder folder;
  GameList list;
  const Loading loading = Load(Write(folder, "\r\n\r\n"), list);
  EXPECT_FALSE(loading.loaded);
  EXPECT_EQ(loading.message, "No games to get");
  EXPECT_TRUE(loading.rows.empty());
  EXPECT_EQ(list.state.count, 0);
  EXPECT_EQ(console.Transcript(), "");
}

// The cells are coloured and keyed by following each position from the one
// before; every one equals what the whole board of that position gives.
TEST(LoadList, CellsEqualTheColoursAndKeysOfTheWholeBoards) {
  testing::ScriptedConsole console;
  GameList list;
  list.state.toPly = kMaxReplayPlies;
  const Loading loading = Load(testing::BundledSample(), list);
  ASSERT_TRUE(loading.loaded) << loading.message;
  ASSERT_GT(list.state.count, 100);

  ErrorReporterScope reporter;
  GameReplayer replayer;
  int positions = 0;
  for (int row = 1; row <= list.state.count; ++row) {
    const GameEntry& entry = list.Row(row);
    const ReplayOutcome outcome = replayer.Replay(kMaxReplayPlies, list.games.Game(row));
    ASSERT_EQ(entry.keptCount, outcome.playedPlies) << row;
    for (int j = 0; j < entry.keptCount; ++j) {
      const BoardSnapshot& board = replayer.Snapshots()[static_cast<std::size_t>(j)];
      ASSERT_EQ(entry.colours[j], ColourOfPosition(board)) << row << " ply " << j + 1;
      ASSERT_EQ(entry.keys[j], PositionKey(*list.weights, board)) << row << " ply " << j + 1;
      ++positions;
    }
  }
  EXPECT_GT(positions, 5000);
}

// Cell n of a row is the n-th ply of its game, so that the ruler's White and
// Black columns hold for every row: a game set up with Black to move shows
// its start position in its first cell, one set up with White to move its
// first move, as a game from the initial position does.
TEST(LoadList, ASetUpGameWithBlackToMoveStartsOneCellLater) {
  testing::ScriptedConsole console;
  testing::ScratchFolder folder;
  GameList list;
  const Loading loading =
      Load(Write(folder,
                 "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\"]\r\n"
                 "1...e5 2.Nf3 *\r\n"
                 "[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 23\"]\r\n23.e4 Kd7 *\r\n"
                 "[Event \"c\"]\r\n1.e4 e5 2.Nf3 *\r\n"),
           list);
  ASSERT_TRUE(loading.loaded) << loading.message;
  ASSERT_EQ(list.state.count, 3);

  ErrorReporterScope reporter;
  GameReplayer replayer;
  for (int row = 1; row <= 3; ++row) {
    SCOPED_TRACE(row);
    std::vector<BoardSnapshot> boards;
    const ReplayOutcome outcome = replayer.ReplayEach(
        kEveryPly, list.games.Game(row),
        [&](const GameStart& start, const Position& position) {
          if (start.side == kBlack) position.CopyBoard(true, boards.emplace_back());
        },
        [&](std::int16_t, const Position& position) {
          position.CopyBoard(true, boards.emplace_back());
        });
    ASSERT_TRUE(outcome.ok);
    const GameEntry& entry = list.Row(row);
    ASSERT_EQ(entry.keptCount, boards.size());
    EXPECT_EQ(entry.plyCount, static_cast<std::int16_t>(boards.size()));
    for (std::size_t j = 0; j < boards.size(); ++j) {
      EXPECT_EQ(entry.colours[j], ColourOfPosition(boards[j])) << "cell " << j + 1;
      EXPECT_EQ(entry.keys[j], PositionKey(*list.weights, boards[j])) << "cell " << j + 1;
    }
  }
  EXPECT_EQ(list.Row(1).keptCount, 3);
  EXPECT_EQ(list.Row(1).colours[0], 0x007F8B08u) << "the position after 1.e4, as in row 3";
  EXPECT_EQ(list.Row(1).colours[1], list.Row(3).colours[1]);
  EXPECT_EQ(list.Row(2).keptCount, 2);
}

}  // namespace
}  // namespace zorvex
