#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/command.h"
#include "cli_run.h"
#include "support/game_files.h"

namespace zorvex::cli::testing {
namespace {

using ::testing::HasSubstr;

// The game numbers of the rows, in display order.
std::vector<std::string> GameOrder(const CliRun& run) {
  std::vector<std::string> games;
  for (const std::string& line : Lines(run.out)) {
    const std::size_t tab = line.find('\t');
    games.push_back(line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1));
  }
  return games;
}

// Rows in file order: game, plies (from the last move number), kept
// positions, result, mark ("&&" in the text), order bar (40 i / count).
TEST(List, UnsortedRowsCarryTheEntriesAsLoaded) {
  const CliRun run = RunInProcess({"list", Fixture("games.pgn"), "--no-sort"});
  EXPECT_EQ(run.status, kStatusOk);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "1\t1\t21\t21\t1\t0\t13\n"
            "2\t2\t4\t4\t3\t0\t27\n"
            "3\t3\t2\t2\t0\t1\t40\n");
}

// The games open on 1.e4 (0x007F8B08), 1.Nc3 (0x007F8318) and 1.e4 again.
// Stored colours put 1.Nc3 first; with blue or red left alone, the red byte
// (0x08 against 0x18) decides before green and 1.e4 comes first, and the
// replies 1...e5 (0x007F9100) and 1...c6 (0x007F8E04) then compare by red
// too. The drop flags are set before the open, so its sort uses them.
TEST(List, TheOpensSortFollowsTheDroppedChannels) {
  const struct Case {
    const char* drop;
    std::vector<std::string> order;
  } cases[] = {
      {nullptr, {"2", "1", "3"}},     {"blue", {"2", "1", "3"}},
      {"green", {"2", "1", "3"}},     {"blue,green,red", {"2", "1", "3"}},
      {"green,red", {"3", "1", "2"}}, {"blue,green", {"3", "1", "2"}},
      {"red,blue", {"2", "1", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drop != nullptr ? c.drop : "none");
    std::vector<std::string> arguments = {"list", Fixture("games.pgn")};
    if (c.drop != nullptr) arguments.insert(arguments.end(), {"--drop", c.drop});
    const CliRun run = RunInProcess(arguments);
    EXPECT_EQ(run.status, kStatusOk);
    EXPECT_EQ(GameOrder(run), c.order);
  }
}

// Backward from ply 56, a game without a position there comes first, and
// among those the one without a position at the next ply down, and so on.
TEST(List, BackwardSortPutsShorterGamesFirst) {
  const CliRun run = RunInProcess({"list", Fixture("games.pgn"), "--back", "--from", "28b"});
  EXPECT_EQ(GameOrder(run), (std::vector<std::string>{"3", "2", "1"}));
}

// The kept positions follow the range as OK in Sort Settings reads it. The
// bundled sample's longest game has 87 plies.
TEST(List, TheRangeTextsSetTheKeptPositions) {
  const struct Case {
    std::vector<std::string> range;
    int maxKept;
  } cases[] = {
      {{}, 56},
      {{"--to", "1b"}, 2},
      {{"--to", "35b"}, 70},
      {{"--to", "128w"}, 87},  // the longest game
      {{"--from", "10B", "--to", "10b"}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range.empty() ? "defaults" : c.range.back());
    std::vector<std::string> arguments = {"list", zorvex::testing::BundledSample(), "--no-sort"};
    arguments.insert(arguments.end(), c.range.begin(), c.range.end());
    const CliRun run = RunInProcess(arguments);
    ASSERT_EQ(run.status, kStatusOk);
    int maxKept = 0;
    for (const std::string& line : Lines(run.out)) {
      std::size_t field = 0;
      for (int tabs = 0; tabs < 3; ++tabs) field = line.find('\t', field) + 1;
      maxKept = std::max(maxKept, std::stoi(line.substr(field)));
    }
    EXPECT_EQ(maxKept, c.maxKept);
  }
}

TEST(List, OnlyTheFirst380GamesAreListed) {
  ScratchFolder folder;
  const CliRun run = RunInProcess({"list", folder.ShortGames(400), "--no-sort"});
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 380u);
  EXPECT_EQ(lines.back().rfind("380\t380\t", 0), 0u);
}

// The window ends the program at a bad move among the listed games.
TEST(List, ABadMoveEndsTheProgramWithItsMessage) {
  const CliRun run = RunInProcess({"list", Fixture("bad_move.pgn")});
  EXPECT_FALSE(run.status.has_value());
  EXPECT_TRUE(run.haltCode.has_value());
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Bad move: (3.Ke3)\n");
}

// With criteria the rows are the chosen games as the window lists them,
// each with its number in the file; no game chosen ends as a file without
// games does.
TEST(List, CriteriaListTheChosenGamesByTheirNumbersInTheFile) {
  const CliRun run =
      RunInProcess({"list", Fixture("games.pgn"), "--no-sort", "--result", "0-1", "--result", "*"});
  EXPECT_EQ(run.status, kStatusOk);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "1\t2\t4\t4\t3\t0\t20\n"
            "2\t3\t2\t2\t0\t1\t40\n");
  const CliRun none = RunInProcess({"list", Fixture("games.pgn"), "--player", "Nobody"});
  EXPECT_TRUE(none.haltCode.has_value());
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "No games to get\n");
  const CliRun bad = RunInProcess({"list", Fixture("games.pgn"), "--plies", "many"});
  EXPECT_EQ(bad.status, kStatusUsage);
  EXPECT_THAT(bad.err, HasSubstr("--plies needs a number or range of plies such as 40..80, not "
                                 "'many'"));
}

}  // namespace
}  // namespace zorvex::cli::testing
