#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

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

// The whole-file and window lines an independent implementation gives for
// the real collections.
TEST(Check, RealCollectionsGiveTheirLinesWholeAndAsTheWindowReadsThem) {
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  const struct Case {
    const char* file;
    const char* whole;
    const char* window;
    std::size_t badLines;
  } cases[] = {
      {"pgnmentor-carlsen-kasparov-tal.pgn",
       "games 8648, plies 711141, bad 0, signature 92dd8f7c47585ed6",
       "games 4000, plies 366019, bad 0, signature 4f522af5c41c5137", 0},
      {"twic-01-232games.pgn", "games 232, plies 19777, bad 0, signature 44a32ac5eb938073", nullptr,
       0},
      {"pgn-extract-eco-lines.pgn", "games 2014, plies 20697, bad 0, signature ae1c48062967740b",
       nullptr, 0},
      {"pgn-extract-odds-fen-latin1.pgn", "games 32, plies 2323, bad 9, signature 27209ea38dad175f",
       nullptr, 9},
      {"immortal-games-annotated.pgn", "games 35, plies 85, bad 35, signature 287c21b17734f8bc",
       nullptr, 35},
      {"chesscom-carlsen-2014-clk.pgn", "games 333, plies 333, bad 333, signature d1c1605385255456",
       nullptr, 333},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const CliRun whole = RunInProcess({"check", zorvex::testing::SamplePath(c.file)});
    const CliRun window = RunInProcess({"check", "--window", zorvex::testing::SamplePath(c.file)});
    EXPECT_EQ(whole.status, c.badLines == 0 ? kStatusOk : kStatusFailed);
    EXPECT_EQ(Summary(whole), c.whole);
    EXPECT_EQ(Summary(window), c.window != nullptr ? c.window : c.whole);
    const std::vector<std::string> lines = Lines(whole.out);
    ASSERT_EQ(lines.size(), c.badLines + 1);
    for (std::size_t i = 0; i < c.badLines; ++i) {
      EXPECT_EQ(lines[i].rfind("game ", 0), 0u) << lines[i];
      EXPECT_THAT(lines[i], HasSubstr(": Bad move: ("));
    }
  }
}

// Every game is replayed, beyond the 4000 the window reads; check says how
// many the window would read, and --window reads only those, with the
// reader's notice and no pause.
TEST(Check, ReadsTheWholeFileAndTheWindowsPartOnRequest) {
  ScratchFolder folder;
  const std::string file = folder.ShortGames(4001);
  const CliRun whole = RunInProcess({"check", file});
  EXPECT_EQ(whole.status, kStatusOk);
  EXPECT_EQ(whole.out.rfind("games 4001, plies 8002, bad 0, signature ", 0), 0u) << whole.out;
  EXPECT_EQ(whole.err,
            "The window reads the first 4000 of these 4001 games (check --window replays those "
            "alone).\n");
  const CliRun window = RunInProcess({"check", "--window", file});
  EXPECT_EQ(window.out.rfind("games 4000, plies 8000, bad 0, signature ", 0), 0u) << window.out;
  EXPECT_EQ(window.err, "\nGames in file exceed 4000. Balance ignored.\n");
}

// A game longer than the window's 255 plies with a bad move 140: found by
// check, which replays every ply, and not by check --window.
TEST(Check, EveryPlyOfALongGame) {
  std::string moves;
  for (int n = 1; n <= 150; ++n) {
    moves += std::to_string(n) + (n == 140 ? ".Ke3 Nf6 " : n % 2 == 1 ? ".Nf3 Nf6 " : ".Ng1 Ng8 ");
    if (n % 8 == 0) moves += "\n";
  }
  ScratchFolder folder;
  const std::string file = folder.Path("long.pgn");
  std::ofstream(file, std::ios::binary) << "[Event \"Long\"]\n" << moves << "1-0\n";
  const CliRun whole = RunInProcess({"check", file});
  EXPECT_EQ(whole.status, kStatusFailed);
  const std::vector<std::string> lines = Lines(whole.out);
  ASSERT_EQ(lines.size(), 2u) << whole.out;
  EXPECT_EQ(lines[0], "game 1: Bad move: (140.Ke3)");
  EXPECT_EQ(lines[1].rfind("games 1, plies 278, bad 1, signature ", 0), 0u) << lines[1];
  const CliRun window = RunInProcess({"check", "--window", file});
  EXPECT_EQ(window.status, kStatusOk);
  EXPECT_EQ(window.out.rfind("games 1, plies 255, bad 0, signature ", 0), 0u) << window.out;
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

// The reader's notices come without the console's pause, between the games
// in file order.
TEST(Check, TheReadersNoticesWithoutThePause) {
  ScratchFolder folder;
  const std::string file = folder.Path("faults.pgn");
  std::ofstream(file, std::ios::binary) << "1.e4 e5 1-0\r\n\r\n1...e5 0-1\r\n\r\n1.d4 d5 *\r\n"
                                        << "[Event \"Unfinished\"]\r\n1.c4\r\n";
  const CliRun run = RunInProcess({"check", file});
  EXPECT_EQ(run.status, kStatusOk);
  EXPECT_EQ(run.err,
            "\nError in game text at or about Line 3, Game 1 or 2\n\nMove 1 not found\n"
            "\nNon-blank text follows last game\n");
  EXPECT_EQ(run.out.rfind("games 2, plies 4, ", 0), 0u) << run.out;
}

// The threads change nothing in what is written.
TEST(Check, TheSameLinesOnOneThreadAndOnEight) {
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  const std::string file = zorvex::testing::SamplePath("pgn-extract-odds-fen-latin1.pgn");
  for (const char* command : {"check", "positions"}) {
    SCOPED_TRACE(command);
    const CliRun one = RunInProcess({command, file, "--jobs", "1"});
    const CliRun eight = RunInProcess({command, file, "--jobs", "8"});
    EXPECT_EQ(one.status, kStatusFailed);
    EXPECT_EQ(one.out, eight.out);
    EXPECT_EQ(one.err, eight.err);
    EXPECT_GT(Lines(one.out).size(), 9u);
  }
}

TEST(Check, TheSignatureIsStableFromRunToRun) {
  const CliRun first = RunInProcess({"check", Fixture("bad_move.pgn")});
  const CliRun second = RunInProcess({"check", Fixture("bad_move.pgn")});
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(Summary(first).size(), std::string("games 3, plies 9, bad 1, signature ").size() + 16);
}

}  // namespace
}  // namespace zorvex::cli::testing
