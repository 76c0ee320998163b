#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/command.h"
#include "cli_run.h"
#include "support/game_files.h"

namespace zorvex::cli::testing {
namespace {

using ::testing::HasSubstr;

// The last line, as scripts read it.
std::string Summary(const CliRun& run) {
  const std::vector<std::string> lines = Lines(run.out);
  return lines.empty() ? "" : lines.back();
}

TEST(Check, RealCollectionsGiveTheirCountsAndSignatures) {
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  const struct Case {
    const char* file;
    const char* summary;
    int status;
    std::size_t badLines;
  } cases[] = {
      {"twic-01-232games.pgn", "games 232, plies 19777, bad 0, signature 44a32ac5eb938073",
       kStatusOk, 0},
      {"pgn-extract-odds-fen-latin1.pgn", "games 30, plies 561, bad 28, signature f69b424542cb8569",
       kStatusFailed, 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const CliRun run = RunInProcess({"check", zorvex::testing::SamplePath(c.file)});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(Summary(run), c.summary);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), c.badLines + 1);
    for (std::size_t i = 0; i < c.badLines; ++i) {
      EXPECT_EQ(lines[i].rfind("game ", 0), 0u) << lines[i];
      EXPECT_THAT(lines[i], HasSubstr(": Bad move: ("));
    }
  }
}

// Every stored game is replayed, not only the 380 the window lists, up to
// the reader's 4000; its notice about the rest goes to standard error, and
// its pause does not wait.
TEST(Check, ReplaysAllStoredGamesBeyondTheListedOnes) {
  ScratchFolder folder;
  const CliRun run = RunInProcess({"check", folder.ShortGames(4001)});
  EXPECT_EQ(run.status, kStatusOk);
  EXPECT_EQ(run.out.rfind("games 4000, plies 8000, bad 0, signature ", 0), 0u) << run.out;
  EXPECT_EQ(run.err,
            "\nGames in file exceed 4000. Balance ignored.\n\n Press Enter to continue... \n");
}

// A bad game is named with its move and the check goes on; the positions it
// reached before the bad move count in the plies.
TEST(Check, NamesABadGameAndGoesOn) {
  const CliRun run = RunInProcess({"check", Fixture("bad_move.pgn")});
  EXPECT_EQ(run.status, kStatusFailed);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "game 2: Bad move: (3.Ke3)");
  EXPECT_EQ(lines[1].rfind("games 3, plies 9, bad 1, signature ", 0), 0u) << lines[1];
  EXPECT_EQ(run.err, "");
}

TEST(Check, TheSignatureIsStableFromRunToRun) {
  const CliRun first = RunInProcess({"check", Fixture("bad_move.pgn")});
  const CliRun second = RunInProcess({"check", Fixture("bad_move.pgn")});
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(Summary(first).size(), std::string("games 3, plies 9, bad 1, signature ").size() + 16);
}

}  // namespace
}  // namespace zorvex::cli::testing
