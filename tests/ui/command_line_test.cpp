/*
 * Hands argument lists to ReadCommandLine and checks the result: file name, cleaning, selection
 * criteria, help, version and error text. Options may stand before or after the file until "--",
 * after which a word is a file name even if it looks like an option. A line that does not read is
 * reported through the error field, so the tests compare the wording itself.
 */
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvex::ui {
namespace {

CommandLine Read(std::vector<std::string> arguments) { return ReadCommandLine(arguments); }

// A lone "-" is a name, not an option. After "--" the word "--clean" is a name too, so that case
// opens a file called --clean and leaves clean false.
TEST(CommandLine, ReadsAFileAndTheCleanOption) {
  const struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::string fileName;
    bool clean;
  } cases[] = {
      {"nothing: an empty window", {}, "", false},
      {"a file", {"games.pgn"}, "games.pgn", false},
      {"a cleaned copy", {"--clean", "games.pgn"}, "games.pgn", true},
      {"the option after the file", {"games.pgn", "--clean"}, "games.pgn", true},
      {"a name after --", {"--clean", "--", "-odd.pgn"}, "-odd.pgn", true},
      {"-- alone", {"--", "--clean"}, "--clean", false},
      {"a file named -", {"-"}, "-", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CommandLine line = Read(c.arguments);
    EXPECT_EQ(line.error, "");
    EXPECT_FALSE(line.help);
    EXPECT_EQ(line.fileName, c.fileName);
    EXPECT_EQ(line.clean, c.clean);
  }
}

// With "--clean --" nothing follows the separator, so the file is still lacking. A range must run
// upwards, which B20-A10 does not, and moves are tried from the initial position: 1.e5 is refused
// with the reason in brackets.
TEST(CommandLine, NamesWhatDoesNotRead) {
  const struct Case {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"--clean"}, "--clean needs a FILE"},
      {{"--clean", "--"}, "--clean needs a FILE"},
      {{"a.pgn", "b.pgn"}, "only one FILE can be opened"},
      {{"--clean", "a.pgn", "b.pgn"}, "only one FILE can be opened"},
      {{""}, "FILE must not be an empty name"},
      {{"--cleaned", "a.pgn"}, "unknown option --cleaned"},
      {{"a.pgn", "-x"}, "unknown option -x"},
      {{"--player", "Tal"}, "a selection needs a FILE"},
      {{"a.pgn", "--player"}, "option --player needs a value"},
      {{"--unique=1", "a.pgn"}, "option --unique takes no value"},
      {{"--eco", "B20-A10", "a.pgn"},
       "--eco needs an ECO code or range such as B20-B99, not 'B20-A10'"},
      {{"a.pgn", "--moves=1.e5"},
       "--moves needs moves that can be played from the initial position such as '1.e4 c5 "
       "2.Nf3', not '1.e5' (Bad move: (1.e5))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(Read(c.arguments).error, c.error);
  }
}

// Criteria before, between or after the file, with their values after them
// or after "="; each read as the selection reads its option.
TEST(CommandLine, ReadsTheCriteriaOfASelection) {
  // Repeated --player options add up, and the names are kept in lower case. As --unique takes no
  // value, the --player after it is read as the next option.
  const CommandLine line = Read({"--clean", "--player", "Tal", "games.pgn", "--result=1-0",
                                 "--unique", "--player", "Petrosian", "--skip", "380"});
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.fileName, "games.pgn");
  EXPECT_TRUE(line.clean);
  EXPECT_TRUE(line.selection);
  EXPECT_EQ(line.criteria.players, (std::vector<std::string>{"tal", "petrosian"}));
  EXPECT_EQ(line.criteria.results.size(), 1U);
  EXPECT_TRUE(line.criteria.unique);
  EXPECT_EQ(line.criteria.skip, 380);
  EXPECT_FALSE(Read({"games.pgn"}).selection);
  // After "--" a name is a file's.
  EXPECT_EQ(Read({"--", "--player"}).fileName, "--player");
}

TEST(CommandLine, HelpWinsOverEverythingElseButAnUnknownOptionBeforeIt) {
  // Two files, or --clean without a file, would each be an error if -h were not there.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h", "a.pgn", "b.pgn"}, {"--clean", "-h"}}) {
    const CommandLine line = Read(arguments);
    EXPECT_TRUE(line.help) << arguments.front();
    EXPECT_EQ(line.error, "");
  }
  // Arguments are read from left to right, so -x is reported before --help is reached.
  EXPECT_EQ(Read({"-x", "--help"}).error, "unknown option -x");
  EXPECT_FALSE(Read({"--", "--help"}).help);
}

// --clean without a FILE is an error on its own, but not once --version has been asked for.
TEST(CommandLine, VersionNeedsNoFile) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--version"}, {"--version", "--clean"}}) {
    const CommandLine line = Read(arguments);
    EXPECT_TRUE(line.version);
    EXPECT_EQ(line.error, "");
  }
  EXPECT_FALSE(Read({"--", "--version"}).version);
}

}  // namespace
}  // namespace zorvex::ui
