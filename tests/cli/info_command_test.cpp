#include <gtest/gtest.h>

#include "cli/command.h"
#include "cli_run.h"

namespace zorvex::cli::testing {
namespace {

TEST(Info, TheDescriptionAtAPlyOneLinePerCr) {
  const CliRun run = RunInProcess({"info", Fixture("games.pgn"), "1", "3"});
  EXPECT_EQ(run.status, kStatusOk);
  EXPECT_EQ(run.err, "");
  // The Windows-1252 e acute of the name comes out as UTF-8.
  EXPECT_EQ(run.out,
            "2w: 1.e4 c6 2.d4 d5 3.Nc3 dxe4 4.Nxe4 Nf6 5.Qd3 e5 6.dxe5 Qa5+ 7.Bd2 Qxe5\n"
            "#1 R\xC3\xA9ti, Richard - Tartakower, Savielly, Wien Vienna, 1910, 1-0, B15\n"
            "Caro-Kann\n");
}

TEST(Info, PlyZeroShowsTheStartWithoutTheOpeningLine) {
  const CliRun run = RunInProcess({"info", Fixture("games.pgn"), "3", "0"});
  EXPECT_EQ(run.status, kStatusOk);
  // The last word is blanked when it does not end a move ("*" does not).
  EXPECT_EQ(run.out, "1.e4 e5\n#3  - , Marked, , *\n");
}

// A game text that is UTF-8 already is shown as UTF-8, not decoded twice.
TEST(Info, AUtf8GameStaysUtf8) {
  const CliRun run = RunInProcess({"info", Fixture("games.pgn"), "2", "1"});
  EXPECT_EQ(
      run.out,
      "1w: 1.Nc3 e5 2.e4 Nf6 0-1\n#2 M\xC3\xBCller - Bj\xC3\xB6rk, Caf\xC3\xA9 Cup, , 0-1\n\n");
}

// A game or ply the file does not hold is a usage error that names it.
// Game 1 has 21 plies.
TEST(Info, AGameOrPlyBeyondTheFileIsAUsageError) {
  const struct Case {
    const char* game;
    const char* ply;
    const char* problem;
  } cases[] = {
      {"9", "1", "no game 9: the file holds 3 games"},
      {"1", "999", "PLY 999 is not within game 1, which has plies 0 to 21"},
      {"1", "22", "PLY 22 is not within game 1, which has plies 0 to 21"},
      {"1", "-1", "PLY -1 is not within game 1, which has plies 0 to 21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    const CliRun run = RunInProcess({"info", Fixture("games.pgn"), c.game, c.ply});
    EXPECT_EQ(run.status, kStatusUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Lines(run.err).at(0), std::string("zorvex-cli info: ") + c.problem);
  }
  EXPECT_EQ(RunInProcess({"info", Fixture("games.pgn"), "1", "21"}).status, kStatusOk);
}

// With criteria GAME is the number in the file of a chosen game, and the
// description names it so; a game that is not chosen does not exist.
TEST(Info, WithCriteriaGameIsTheNumberInTheFileOfAChosenGame) {
  const CliRun run =
      RunInProcess({"info", Fixture("games.pgn"), "3", "0", "--result", "*", "--result", "0-1"});
  EXPECT_EQ(run.status, kStatusOk);
  EXPECT_EQ(run.out, "1.e4 e5\n#3  - , Marked, , *\n");
  const CliRun notChosen = RunInProcess({"info", Fixture("games.pgn"), "1", "0", "--result", "*"});
  EXPECT_EQ(notChosen.status, kStatusUsage);
  EXPECT_EQ(Lines(notChosen.err).at(0), "zorvex-cli info: no game 1 among the 1 chosen game");
  const CliRun none = RunInProcess({"info", Fixture("games.pgn"), "1", "0", "--elo", "3000"});
  EXPECT_EQ(none.status, kStatusFailed);
  EXPECT_EQ(none.err, "No games to get\n");
}

}  // namespace
}  // namespace zorvex::cli::testing
