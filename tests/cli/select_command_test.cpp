// The select command, and the criteria of check, positions and clean: each
// works on the games a selection chooses, which keep their numbers in the
// file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli_run.h"
#include "support/full_disk_file.h"

namespace zorvex::cli::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// After 1.e4 c5 2.Nf3 d6 3.d4.
constexpr const char* kSicilian =
    "rnbqkbnr/pp2pppp/3p4/2p5/3PP3/5N2/PPP2PPP/RNBQKB1R b KQkq d3 0 3";

std::string Game(const std::string& white, const std::string& black, const std::string& date,
                 const std::string& result, const std::string& moves) {
  std::string text = "[Event \"Test\"]\r\n";
  if (!date.empty()) text += "[Date \"" + date + "\"]\r\n";
  return text + "[White \"" + white + "\"]\r\n[Black \"" + black + "\"]\r\n[Result \"" + result +
         "\"]\r\n\r\n" + moves + " " + result + "\r\n\r\n";
}

// Ten games and, after the fourth, a line that holds no game. Game 2 reaches
// the position of game 1 by another move order, game 3 replays as game 1,
// game 5 reaches it and then fails; game 6 holds a UTF-8 and a
// Windows-1252 name.
std::string TestCollection() {
  return Game("Tal, Mihail", "Smyslov, Vassily", "1960.??.??", "1-0",
              "1.e4 c5 2.Nf3 d6 3.d4 cxd4 4.Nxd4 Nf6") +
         Game("Carlsen, Magnus", "Tal, Mihail", "1962.05.01", "0-1", "1.Nf3 d6 2.e4 c5 3.d4 cxd4") +
         Game("Carlsen, Magnus", "Anand, Viswanathan", "2010.01.01", "1-0",
              "1.e4 c5 2.Nf3 d6 3.d4 cxd4 4.Nxd4 Nf6") +
         Game("Carlsen, Magnus", "Kasparov, Garry", "", "1/2-1/2", "1.d4 Nf6 2.c4 e6") +
         "1...e5 e4 0-1\r\n\r\n" +
         Game("Kasparov, Garry", "TAL", "1969.12.31", "*", "1.e4 c5 2.Nf3 d6 3.d4 Kd7 4.Ke3") +
         Game("M\xc3\xbcller", "R\xe9ti", "????.??.??", "1-0", "1.e4 e5 2.Nf3 Nc6") +
         Game("Player 7", "Other", "????.??.??", "1-0", "1.c4") +
         Game("Player 8", "Other", "????.??.??", "0-1", "1.c4 e5") +
         Game("Player 9", "Other", "????.??.??", "1-0", "1.c4 e5 2.Nc3") +
         Game("Player 10", "Other", "????.??.??", "1-0", "1.c4 e5 2.Nc3 Nf6");
}

std::string WriteFile(const ScratchFolder& folder, const std::string& name,
                      const std::string& text) {
  const std::string path = folder.Path(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// The lines of positions whose game numbers are in the set.
std::string PositionsOf(const std::string& lines, const std::set<int>& games) {
  std::string kept;
  for (const std::string& line : Lines(lines)) {
    if (games.count(std::stoi(line.substr(0, line.find('\t')))) > 0) kept += line + "\n";
  }
  return kept;
}

struct SelectionCase {
  const char* what;
  std::vector<std::string> criteria;
  // The numbers of the games chosen.
  std::set<int> chosen;
  // The games read: every one, unless --first ends the reading.
  int read = 10;
};

const SelectionCase kSelectionCases[] = {
    {"no criteria", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"a player, in any ASCII case", {"--player", "tal, m", "--player", "TAL"}, {1, 2, 5}},
    {"UTF-8 and Windows-1252 names", {"--white", "M\xc3\xbcller", "--black", "R\xe9ti"}, {6}},
    {"colour and result", {"--white", "carlsen", "--result", "1-0"}, {3}},
    {"a position, reached by transposition too", {"--position", kSicilian}, {1, 2, 3, 5}},
    {"moves, read as coordinates", {"--moves", "1. e2e4 c7c5"}, {1, 3, 5}},
    {"dates by the parts they give", {"--date", "1960..1969"}, {1, 2, 5}},
    {"plies", {"--plies", "..4"}, {4, 6, 7, 8, 9, 10}},
    {"twins", {"--unique"}, {1, 2, 4, 5, 6, 7, 8, 9, 10}},
    {"skip and first among the chosen", {"--player", "tal", "--skip", "1", "--first", "1"}, {2}, 2},
    {"first ends the choice", {"--position", kSicilian, "--first", "2"}, {1, 2}, 2},
};

class Selection : public ::testing::TestWithParam<SelectionCase> {
 protected:
  void SetUp() override { file_ = WriteFile(folder_, "games.pgn", TestCollection()); }

  ScratchFolder folder_;
  std::string file_;
};

// select writes the chosen games, on one thread as on many; check, positions
// and clean with the same criteria work on exactly those games, numbered as
// in the file.
TEST_P(Selection, EveryCommandWorksOnTheChosenGames) {
  const SelectionCase& c = GetParam();
  const std::string selected = folder_.Path("selected.pgn");
  const CliRun select =
      RunInProcess(With({"select", file_, "-o", selected, "--jobs", "1"}, c.criteria));
  ASSERT_EQ(select.status, kStatusOk) << select.err;
  EXPECT_THAT(select.err, EndsWith("chosen " + std::to_string(c.chosen.size()) + " of " +
                                   std::to_string(c.read) + " games\n"));
  const std::string chosenText = ReadBytes(selected);
  for (const char* jobs : {"2", "8"}) {
    const std::string other = folder_.Path(std::string("selected-") + jobs + ".pgn");
    const CliRun run =
        RunInProcess(With({"select", file_, "-o", other, "--jobs", jobs}, c.criteria));
    EXPECT_EQ(run.err, select.err) << jobs;
    EXPECT_EQ(ReadBytes(other), chosenText) << jobs;
  }

  // The chosen games alone give check's line.
  const CliRun checkChosen = RunInProcess({"check", selected, "--jobs", "1"});
  for (const char* jobs : {"1", "8"}) {
    const CliRun check = RunInProcess(With({"check", file_, "--jobs", jobs}, c.criteria));
    EXPECT_EQ(check.status, checkChosen.status) << jobs;
    EXPECT_EQ(Lines(check.out).back(), Lines(checkChosen.out).back()) << jobs;
  }

  const CliRun every = RunInProcess({"positions", file_});
  for (const char* jobs : {"1", "8"}) {
    const CliRun positions = RunInProcess(With({"positions", file_, "--jobs", jobs}, c.criteria));
    EXPECT_EQ(positions.out, PositionsOf(every.out, c.chosen)) << jobs;
    EXPECT_EQ(positions.err.find("game 5: Bad move: (4.Ke3)") != std::string::npos,
              c.chosen.count(5) > 0)
        << positions.err;
  }

  // clean with the criteria writes what clean makes of the chosen games.
  const CliRun cleanChosen =
      RunInProcess({"clean", selected, "-o", folder_.Path("clean-chosen.pgn")});
  for (const char* jobs : {"1", "8"}) {
    const std::string cleaned = folder_.Path(std::string("clean-") + jobs + ".pgn");
    const CliRun clean =
        RunInProcess(With({"clean", file_, "-o", cleaned, "--jobs", jobs}, c.criteria));
    EXPECT_EQ(clean.status, kStatusOk) << clean.err;
    EXPECT_EQ(clean.out, cleanChosen.out) << jobs;
    EXPECT_EQ(ReadBytes(cleaned), ReadBytes(folder_.Path("clean-chosen.pgn"))) << jobs;
  }
}

INSTANTIATE_TEST_SUITE_P(Criteria, Selection, ::testing::ValuesIn(kSelectionCases),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

// Each game as the saving of marked games writes it: an empty line before
// it, CR LF line ends, and its text as the file holds it, comments and all.
TEST(Select, WritesTheChosenGamesTextAsTheFileHoldsIt) {
  ScratchFolder folder;
  const std::string file = WriteFile(
      folder, "games.pgn",
      "[White \"A\"]\n[Black \"B\"]\n\n1.e4 {a comment} e5 (1...c5) 2.Nf3 $1 1-0\n\n"
      "[White \"C\"]\n[Black \"D\"]\n\n1.d4 d5 0-1\n\n[White \"E\"]\n[Black \"A\"]\n\n1.c4 *\n");
  const CliRun run = RunInProcess({"select", file, "-o", "-", "--player", "a"});
  EXPECT_EQ(run.status, kStatusOk) << run.err;
  EXPECT_EQ(run.out,
            "\r\n[White \"A\"]\r\n[Black \"B\"]\r\n\r\n1.e4 {a comment} e5 (1...c5) 2.Nf3 $1 "
            "1-0\r\n\r\n[White \"E\"]\r\n[Black \"A\"]\r\n\r\n1.c4 *\r\n");
  EXPECT_EQ(run.err, "chosen 2 of 3 games\n");
}

// Games are judged as they are once cleaned: a game with comments in its
// moves is chosen by them, as the copy holds them.
TEST(Clean, JudgesTheGamesAsTheyAreOnceCleaned) {
  ScratchFolder folder;
  const std::string file = WriteFile(
      folder, "games.pgn",
      "[White \"A\"]\n\n1.e4 {best} c5 (1...e5) 2.Nf3 $1 d6 1-0\n\n[White \"B\"]\n\n1.d4 d5 0-1\n");
  const std::string out = folder.Path("out.pgn");
  const CliRun clean = RunInProcess({"clean", file, "-o", out, "--moves", "1.e4 c5 2.Nf3"});
  EXPECT_EQ(clean.status, kStatusOk) << clean.err;
  EXPECT_EQ(clean.out, "games 1, kept 1, dropped 0\n");
  EXPECT_THAT(ReadBytes(out), HasSubstr("1.e4 c5 2.Nf3 d6 1-0"));
  // As the file holds it, the game cannot be replayed past its comment.
  const CliRun select = RunInProcess({"select", file, "-o", "-", "--moves", "1.e4 c5 2.Nf3"});
  EXPECT_EQ(select.status, kStatusFailed);
  EXPECT_EQ(select.err, "No games to get\n");
}

// A criterion that does not read is a usage error that names it, and no
// game chosen is "No games to get": no command writes anything then, and
// the input is never written.
TEST(Select, ABadCriterionOrNoGameChosenWritesNothing) {
  ScratchFolder folder;
  const std::string file = WriteFile(folder, "games.pgn", TestCollection());
  const std::string out = folder.Path("out.pgn");
  const struct Case {
    const char* what;
    std::vector<std::string> arguments;
    int status;
    const char* message;
  } cases[] = {
      {"select: a FEN that is not one",
       {"select", file, "-o", out, "--position", "8/8 w"},
       2,
       "'8/8 w'"},
      {"select: moves that cannot be played",
       {"select", file, "-o", out, "--moves", "1.e5"},
       2,
       "'1.e5'"},
      {"select: no range",
       {"select", file, "-o", out, "--date", "1960...1970"},
       2,
       "'1960...1970'"},
      {"select: no output", {"select", file, "--player", "tal"}, 2, "-o OUT.pgn is required"},
      {"select: the output is the input", {"select", file, "-o", file}, 2, "OUT must not be FILE"},
      {"select: no game chosen",
       {"select", file, "-o", out, "--player", "nobody"},
       1,
       "No games to get\n"},
      {"select: after a limit",
       {"select", file, "-o", out, "--player", "tal", "--skip", "3"},
       1,
       "No games to get\n"},
      {"select: no such file", {"select", folder.Path("missing.pgn"), "-o", out}, 1, "missing.pgn"},
      {"check: a bad criterion", {"check", file, "--eco", "Z99"}, 2, "'Z99'"},
      {"check: no game chosen",
       {"check", file, "--result", "0-1", "--black", "Smyslov"},
       1,
       "No games to get\n"},
      {"positions: no game chosen", {"positions", file, "--elo", "2000"}, 1, "No games to get\n"},
      {"positions: the game is not chosen",
       {"positions", file, "--game", "4", "--player", "tal"},
       1,
       "No games to get\n"},
      {"clean: a bad criterion", {"clean", file, "-o", out, "--plies", "x"}, 2, "'x'"},
      {"clean: no game chosen",
       {"clean", file, "-o", out, "--tag", "Event=none"},
       1,
       "No games to get\n"},
  };
  const std::string input = ReadBytes(file);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CliRun run = RunInProcess(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_THAT(run.err, HasSubstr(c.message));
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(folder.Names().size(), 1u);
    EXPECT_EQ(ReadBytes(file), input);
  }
}

// The reader's notices come in file order among what the run tells, and
// none after the last game that --first chooses.
TEST(Select, NoticesComeInFileOrder) {
  ScratchFolder folder;
  const std::string file = WriteFile(folder, "games.pgn", TestCollection());
  const CliRun all = RunInProcess({"select", file, "-o", "-", "--jobs", "8"});
  EXPECT_THAT(all.err, HasSubstr("Error in game text at or about Line"));
  EXPECT_THAT(all.err, EndsWith("chosen 10 of 10 games\n"));
  const CliRun first = RunInProcess({"select", file, "-o", "-", "--first", "4", "--jobs", "8"});
  EXPECT_EQ(first.err, "chosen 4 of 4 games\n");
}

// A write that fails ends the program as a failed save does, and leaves no
// output behind.
TEST(Select, AFullDiskLeavesNoOutput) {
  ScratchFolder folder;
  const std::string file = WriteFile(folder, "games.pgn", TestCollection());
  const std::string out = folder.Path("out.pgn");
  CommandList commands;
  commands.push_back(
      MakeSelectCommand([] { return std::make_unique<zorvex::testing::FullDiskFile>(300); }));
  const CliRun run = RunInProcess(commands, {"select", file, "-o", out});
  EXPECT_TRUE(run.haltCode.has_value());
  EXPECT_THAT(run.err, HasSubstr("Writing to " + out +
                                 " failed: No space left on device (I/O result 28)\n"
                                 "An I/O error has occurred at 614. The result code is 28\n"));
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"games.pgn"});
}

}  // namespace
}  // namespace zorvex::cli::testing
