#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvex::ui {
namespace {

CommandLine Read(std::vector<std::string> arguments) { return ReadCommandLine(arguments); }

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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(Read(c.arguments).error, c.error);
  }
}

TEST(CommandLine, HelpWinsOverEverythingElseButAnUnknownOptionBeforeIt) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h", "a.pgn", "b.pgn"}, {"--clean", "-h"}}) {
    const CommandLine line = Read(arguments);
    EXPECT_TRUE(line.help) << arguments.front();
    EXPECT_EQ(line.error, "");
  }
  EXPECT_EQ(Read({"-x", "--help"}).error, "unknown option -x");
  EXPECT_FALSE(Read({"--", "--help"}).help);
}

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
