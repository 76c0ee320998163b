// The command line itself: usage errors end with 2 before any file is read,
// help ends with 0, and the reader's failures end with 1 and nothing on
// standard output, whichever command meets them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/command.h"
#include "cli_run.h"

namespace zorvex::cli::testing {
namespace {

using ::testing::HasSubstr;

// Each test passes the words that would follow the program's name to RunInProcess and judges the
// CliRun that comes back: its status, the text of both output streams and, in the last test, the
// halt code. The Usage tests cover faulty arguments, help and the placing of options, while the
// ReadFailure tests pass well-formed arguments with a file that cannot give any games. Tests with
// several cases loop over them under SCOPED_TRACE, so a failure names its case.
TEST(Usage, FaultsInTheArgumentsEndWithStatusTwo) {
  // The options test further down reads this same file with success, so what is wrong in a row
  // lies in its arguments and not in the file.
  const std::string games = Fixture("games.pgn");
  const struct Case {
    const char* what;
    // An empty list is a call without any word. Some rows sit just past a limit: move n of White
    // is ply 2n-1 and of Black 2n, so 128w is ply 255 and 128b is ply 256, one too many. The ply
    // 40000 is over 32767, the top of a signed 16-bit number, though an unsigned one would hold
    // it.
    std::vector<std::string> arguments;
  } cases[] = {
      {"no command", {}},
      {"unknown command", {"frobnicate", games}},
      {"check without a file", {"check"}},
      {"check with two files", {"check", games, games}},
      {"unknown option", {"check", games, "--fast"}},
      {"--game without its value", {"positions", games, "--game"}},
      {"--game not a number", {"positions", games, "--game", "two"}},
      {"--game 0", {"positions", games, "--game", "0"}},
      {"--game beyond what the window reads", {"positions", games, "--window", "--game", "4001"}},
      {"--jobs 0", {"check", games, "--jobs", "0"}},
      {"--jobs not a number", {"check", games, "--jobs", "all"}},
      {"--jobs of clean", {"clean", games, "-o", "out.pgn", "--jobs", "-2"}},
      {"--from that is no move", {"list", games, "--from", "abc"}},
      {"--from move 0", {"list", games, "--from", "0w"}},
      {"--to with another side", {"list", games, "--to", "10x"}},
      {"--to beyond ply 255", {"list", games, "--to", "128b"}},
      {"--to without its side", {"list", games, "--to", "12"}},
      {"--from after --to", {"list", games, "--from", "40w", "--to", "10b"}},
      {"--from after the default --to", {"list", games, "--from", "29w"}},
      {"a flag given a value", {"list", games, "--back=yes"}},
      {"--drop of an unknown channel", {"list", games, "--drop", "blue,purple"}},
      {"--drop with an empty item", {"list", games, "--drop", "blue,"}},
      {"info without its ply", {"info", games, "1"}},
      {"info with game 0", {"info", games, "0", "1"}},
      {"info with a ply beyond 16 bits", {"info", games, "1", "40000"}},
      {"info with a ply that is no number", {"info", games, "1", "3w"}},
      {"clean without -o", {"clean", games}},
      {"clean onto its own file", {"clean", games, "-o", games}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CliRun run = RunInProcess(c.arguments);
    // The status is an optional, so a run that ended through the halt holds none and fails here
    // too.
    EXPECT_EQ(run.status, kStatusUsage);
    EXPECT_EQ(run.out, "");
    // Only a part is looked for, because the message differs from row to row.
    EXPECT_THAT(run.err, HasSubstr("usage: zorvex-cli"));
  }
}

// A value that does not read is named in the message.
TEST(Usage, AValueThatDoesNotReadIsNamed) {
  const std::string games = Fixture("games.pgn");
  const struct Case {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"list", games, "--from", "abc"},
       "zorvex-cli list: --from needs a move from 1w to 128w, such as 10w or 35b, not 'abc'\n"},
      {{"list", games, "--to", "10x"},
       "zorvex-cli list: --to needs a move from 1w to 128w, such as 10w or 35b, not '10x'\n"},
      {{"list", games, "--from", "40w", "--to", "10b"},
       "zorvex-cli list: --from 40w comes after --to 10b\n"},
      {{"check", games, "--jobs", "0"},
       "zorvex-cli check: --jobs needs a number of threads from 1 to 256, not '0'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CliRun run = RunInProcess(c.arguments);
    EXPECT_EQ(run.status, kStatusUsage);
    // The usage text comes on a later line, so only the first line is compared, with its line end
    // put back.
    EXPECT_EQ(Lines(run.err).front() + "\n", c.message);
  }
}

TEST(Usage, HelpListsEveryCommandOnStandardOutput) {
  for (const char* help : {"--help", "-h", "help"}) {
    SCOPED_TRACE(help);
    const CliRun run = RunInProcess({help});
    EXPECT_EQ(run.status, kStatusOk);
    EXPECT_EQ(run.err, "");
    for (const char* name : {"check FILE", "positions FILE", "list FILE", "info FILE GAME PLY",
                             "clean FILE -o OUT.pgn", "select FILE -o OUT.pgn"}) {
      EXPECT_THAT(run.out, HasSubstr(name));
    }
  }
}

TEST(Usage, ACommandsHelpShowsItsOwnUsageAndReadsNothing) {
  // The file does not exist, so an attempt to open it would show as a failed status or as text on
  // standard error.
  const CliRun run = RunInProcess({"positions", "--help", "no-such-file.pgn"});
  EXPECT_EQ(run.status, kStatusOk);
  EXPECT_THAT(run.out, HasSubstr("usage: zorvex-cli positions FILE [--game N]"));
  EXPECT_EQ(run.err, "");
}

TEST(Usage, OptionsMayStandAnywhereAndTakeTheirValueEitherWay) {
  const CliRun before = RunInProcess({"positions", "--game", "3", Fixture("games.pgn")});
  const CliRun joined = RunInProcess({"positions", Fixture("games.pgn"), "--game=3"});
  EXPECT_EQ(before.status, kStatusOk);
  // Pins the output to two lines, so that the comparison below cannot pass on two empty outputs.
  EXPECT_EQ(Lines(before.out).size(), 2u);
  EXPECT_EQ(before.out, joined.out);
}

TEST(ReadFailure, AFileThatCannotBeOpenedEndsWithTheReadersMessage) {
  ScratchFolder folder;
  const std::string missing = folder.Path("missing.pgn");
  // The list command is left out because it ends through the halt and has no status; the last test
  // covers it.
  const std::vector<std::vector<std::string>> commands = {
      {"check", missing},
      {"positions", missing},
      {"info", missing, "1", "1"},
      {"clean", missing, "-o", folder.Path("out.pgn")},
  };
  for (const auto& arguments : commands) {
    SCOPED_TRACE(arguments.front());
    const CliRun run = RunInProcess(arguments);
    EXPECT_EQ(run.status, kStatusFailed);
    EXPECT_EQ(run.out, "");
    // Searching backwards from position 0 can match only there, so this asks whether the message
    // starts with the prefix.
    EXPECT_EQ(run.err.rfind("I/O Result : ", 0), 0u) << run.err;
    EXPECT_THAT(run.err, HasSubstr(" Could not open " + missing));
  }
  // The clean command was given an output path in this folder, and must not leave even an empty
  // file there.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

TEST(ReadFailure, AFileWithoutGamesEndsWithNoGamesToGet) {
  const std::string blank = Fixture("blank_lines.pgn");
  ScratchFolder folder;
  const std::vector<std::vector<std::string>> commands = {
      {"check", blank},
      {"positions", blank},
      {"info", blank, "1", "0"},
      {"clean", blank, "-o", folder.Path("out.pgn")},
  };
  for (const auto& arguments : commands) {
    SCOPED_TRACE(arguments.front());
    const CliRun run = RunInProcess(arguments);
    EXPECT_EQ(run.status, kStatusFailed);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "No games to get\n");
  }
}

// The list is loaded as the window loads it, so a failed open ends the
// program there, after the message box (on standard error).
TEST(ReadFailure, ListEndsThroughTheHaltWithTheMessage) {
  const CliRun run = RunInProcess({"list", Fixture("blank_lines.pgn")});
  // A run that halts has a halt code in place of a status.
  EXPECT_FALSE(run.status.has_value());
  EXPECT_TRUE(run.haltCode.has_value());
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "No games to get\n");
}

}  // namespace
}  // namespace zorvex::cli::testing
