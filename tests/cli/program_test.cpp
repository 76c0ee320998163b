// The built program: its exit statuses as a script sees them, and the halt
// that always ends with 1.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "cli/exit_on_halt.h"
#include "cli/session.h"
#include "cli_run.h"
#include "program/halt.h"
#include "program/termination.h"

namespace zorvex::cli::testing {
namespace {

using ::testing::HasSubstr;

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Quoted(const std::string& word) { return "'" + word + "'"; }

// Runs the program with its standard input from /dev/null, or through a pipe
// from `cat` of the file given.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& input = {}) {
  ScratchFolder folder;
  std::string command = input.empty() ? "" : "cat " + Quoted(input) + " | ";
  command += Quoted(ZORVEX_CLI_PROGRAM);
  for (const std::string& word : arguments) command += " " + Quoted(word);
  command += " >" + Quoted(folder.Path("out")) + " 2>" + Quoted(folder.Path("err"));
  if (input.empty()) command += " </dev/null";
  ProgramRun run;
  const int result = std::system(command.c_str());
  run.status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  run.out = ReadBytes(folder.Path("out"));
  run.err = ReadBytes(folder.Path("err"));
  return run;
}

TEST(Program, ExitStatuses) {
  const struct Case {
    const char* what;
    std::vector<std::string> arguments;
    int status;
    bool output;  // something on standard output
  } cases[] = {
      {"help", {"--help"}, 0, true},
      {"no command", {}, 2, false},
      {"a usage error", {"positions", Fixture("games.pgn"), "--game"}, 2, false},
      {"a missing file", {"check", Fixture("no-such-file.pgn")}, 1, false},
      {"no games", {"info", Fixture("blank_lines.pgn"), "1", "0"}, 1, false},
      {"every game replays", {"check", Fixture("games.pgn")}, 0, true},
      {"a bad game", {"check", Fixture("bad_move.pgn")}, 1, true},
      // Ends through the halt after the message box.
      {"a bad move in the list", {"list", Fixture("bad_move.pgn")}, 1, false},
      {"a list that cannot be read", {"list", Fixture("no-such-file.pgn")}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun run = RunProgram(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(!run.out.empty(), c.output) << run.out;
  }
}

// A file of more than the window's 4000 games, read through "-" from a pipe,
// as a dump is read from a decompressor: every game, in the same lines as
// from the file itself.
TEST(Program, ReadsEveryGameFromAPipe) {
  ScratchFolder folder;
  const std::string file = folder.Path("many.pgn");
  {
    std::ofstream games(file, std::ios::binary);
    for (int game = 1; game <= 4500; ++game) {
      games << "[Round \"" << game << "\"]\r\n1.e4 e5 2.Nf3 " << (game == 4321 ? "Ke6" : "Nc6")
            << " 1-0\r\n\r\n";
    }
  }
  const ProgramRun piped = RunProgram({"check", "-"}, file);
  const ProgramRun named = RunProgram({"check", file});
  EXPECT_EQ(piped.status, 1);
  EXPECT_EQ(Lines(piped.out).front(), "game 4321: Bad move: (2...Ke6)");
  EXPECT_EQ(Lines(piped.out).back().rfind("games 4500, plies 17999, bad 1, signature ", 0), 0u)
      << piped.out;
  EXPECT_EQ(piped.out, named.out);

  const ProgramRun cleaned = RunProgram({"clean", "-", "-o", folder.Path("clean.pgn")}, file);
  EXPECT_EQ(cleaned.status, 0) << cleaned.err;
  EXPECT_EQ(cleaned.out, "games 4500, kept 4499, dropped 1\n");
  EXPECT_EQ(cleaned.err, "game 4321: Bad move: (2...Ke6)\n");

  const ProgramRun selected = RunProgram({"select", "-", "-o", "-", "--plies", "3"}, file);
  EXPECT_EQ(selected.status, 0) << selected.err;
  EXPECT_EQ(selected.out, "\r\n[Round \"4321\"]\r\n\r\n1.e4 e5 2.Nf3 Ke6 1-0\r\n");
  EXPECT_EQ(selected.err, "chosen 1 of 4500 games\n");
}

// list and info read "-" as the standard input, as the file itself.
TEST(Program, ListAndInfoReadAPipe) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"list", "-"},
                                                    {"list", "-", "--no-sort", "--to", "2w"},
                                                    {"info", "-", "1", "3"},
                                                    {"info", "-", "2", "0"}}) {
    SCOPED_TRACE(arguments[0] + " " + arguments.back());
    const ProgramRun piped = RunProgram(arguments, Fixture("games.pgn"));
    std::vector<std::string> named = arguments;
    named[1] = Fixture("games.pgn");
    const ProgramRun expected = RunProgram(named);
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.err, "");
    EXPECT_FALSE(piped.out.empty());
    EXPECT_EQ(piped.out, expected.out);
  }
}

// A full disk under the standard output is named with the system's reason.
TEST(Program, AFailedWriteOfTheOutputIsNamed) {
  for (const char* command : {"check", "positions"}) {
    SCOPED_TRACE(command);
    ScratchFolder folder;
    const std::string line = Quoted(ZORVEX_CLI_PROGRAM) + " " + command + " " +
                             Quoted(Fixture("games.pgn")) + " >/dev/full 2>" +
                             Quoted(folder.Path("err"));
    const int result = std::system(line.c_str());
    EXPECT_EQ(WIFEXITED(result) ? WEXITSTATUS(result) : -1, 1);
    EXPECT_EQ(ReadBytes(folder.Path("err")),
              "Writing to the standard output failed: No space left on device (I/O result 28)\n");
  }
}

// The program alone, without the private files it loads and starts (its
// decoder of compressed input, its render program): it says so, and plain
// files still read.
TEST(Program, WithoutItsPrivateFiles) {
  ScratchFolder folder;
  const std::string program = folder.Path("zorvex-cli");
  const std::string games = folder.Path("games.pgn");
  const std::string copy = "cp " + Quoted(ZORVEX_CLI_PROGRAM) + " " + Quoted(program) + " && cp " +
                           Quoted(Fixture("games.pgn")) + " " + Quoted(games) + " && gzip -k " +
                           Quoted(games);
  ASSERT_EQ(std::system(copy.c_str()), 0);
  const auto run = [&](const std::string& arguments) {
    const std::string line = Quoted(program) + " " + arguments + " >" + Quoted(folder.Path("out")) +
                             " 2>" + Quoted(folder.Path("err")) + " </dev/null";
    const int result = std::system(line.c_str());
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  };
  EXPECT_EQ(run("check " + Quoted(games + ".gz")), 1);
  const std::string err = ReadBytes(folder.Path("err"));
  EXPECT_THAT(err, HasSubstr("zorvex-cli: compressed files cannot be read: "));
  EXPECT_THAT(err, HasSubstr("zorvex-decoder.so"));
  EXPECT_THAT(err, HasSubstr("Cannot read " + games + ".gz: a gzip file, a form that is not read"));
  EXPECT_EQ(run("check " + Quoted(games)), 0);
  // The render command is offered where the window's painting is built.
  ASSERT_EQ(run("--help"), 0);
  if (ReadBytes(folder.Path("out")).find("  render ") != std::string::npos) {
    EXPECT_EQ(run("render " + Quoted(games) + " -o " + Quoted(folder.Path("w.png"))), 1);
    const std::string renderErr = ReadBytes(folder.Path("err"));
    EXPECT_THAT(renderErr, HasSubstr("zorvex-cli render: cannot start " + folder.Path("")));
    EXPECT_THAT(renderErr, HasSubstr("/zorvex-render: No such file or directory"));
  }
}

TEST(Program, ShowsItsVersion) {
  const ProgramRun run = RunProgram({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "zorvex-cli 2.0\n");
}

TEST(Program, TheHaltsMessageGoesToStandardError) {
  const ProgramRun run = RunProgram({"list", Fixture("bad_move.pgn")});
  EXPECT_EQ(run.err, "Bad move: (3.Ke3)\n");
  // The system's reason in a line below the code.
  const std::string name = Fixture("no-such-file.pgn");
  const ProgramRun missing = RunProgram({"list", name});
  EXPECT_EQ(missing.err, "I/O Result : 002 Could not open " + name + "\n" + name +
                             ": No such file or directory\n");
}

// A logic report acknowledged with Enter would end the program with 0; the
// command line ends with 1 all the same, after the message.
TEST(ProgramDeathTest, EveryHaltEndsWithStatusOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        SetHaltHandler(ExitOnHalt(std::cout, std::cerr));
        Session session(std::cerr);
        TerminateProgram("Logic 376");
      },
      ::testing::ExitedWithCode(1), "Terminating Error: Logic 376\nPress Enter to Halt...\n");
  EXPECT_EXIT(
      {
        SetHaltHandler(ExitOnHalt(std::cout, std::cerr));
        Halt(999);
      },
      ::testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace zorvex::cli::testing
