// select on the large real collection: the counts of its criteria against a
// plain scan of the file and pgn-extract's search, the same output on every
// number of threads, and a copy of every game that checks as the file does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli_run.h"
#include "support/game_files.h"
#include "support/scanned_games.h"

namespace zorvex::cli::testing {
namespace {

using zorvex::testing::Lower;
using zorvex::testing::PgnExtractCount;
using zorvex::testing::SamplePath;
using zorvex::testing::ScanFile;
using zorvex::testing::ScannedGame;

constexpr const char* kLargeCollection = "pgnmentor-carlsen-kasparov-tal.pgn";
// After 1.e4 c5 2.Nf3 d6 3.d4.
constexpr const char* kSicilianPlacement = "rnbqkbnr/pp2pppp/3p4/2p5/3PP3/5N2/PPP2PPP/RNBQKB1R";

bool Has(const std::string& text, const char* part) {
  return Lower(text).find(part) != std::string::npos;
}

// The closing line of select to standard output with the criteria.
std::string SelectSummary(const std::string& path, std::vector<std::string> criteria) {
  std::vector<std::string> arguments = {"select", path, "-o", "-"};
  arguments.insert(arguments.end(), criteria.begin(), criteria.end());
  const CliRun run = RunInProcess(arguments);
  EXPECT_EQ(run.status, kStatusOk) << run.err;
  return run.err;
}

std::string Chosen(std::int64_t count) {
  return "chosen " + std::to_string(count) + " of 8648 games\n";
}

TEST(SelectLargeSample, ChoosesWhatAPlainScanFinds) {
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  const std::string path = SamplePath(kLargeCollection);
  const std::vector<ScannedGame> games = ScanFile(path);
  ASSERT_EQ(games.size(), 8648u);
  std::int64_t tal = 0, carlsenWins = 0, sicilians = 0, e4c5 = 0;
  for (const ScannedGame& game : games) {
    tal += Has(game.white, "tal") || Has(game.black, "tal") ? 1 : 0;
    carlsenWins += Has(game.white, "carlsen") && game.result == "1-0" ? 1 : 0;
    const std::string code = game.eco.substr(0, 3);
    sicilians += code.size() == 3 && code >= "B20" && code <= "B99" ? 1 : 0;
    e4c5 += (game.firstMoves + " ").rfind("1.e4 c5 ", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(SelectSummary(path, {"--player", "Tal"}), Chosen(tal));
  EXPECT_EQ(SelectSummary(path, {"--white", "Carlsen", "--result", "1-0"}), Chosen(carlsenWins));
  EXPECT_EQ(SelectSummary(path, {"--eco", "B20-B99"}), Chosen(sicilians));
  EXPECT_EQ(SelectSummary(path, {"--moves", "1.e4 c5"}), Chosen(e4c5));
}

TEST(SelectLargeSample, ChoosesThePositionAsPgnExtractFindsIt) {
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  ZORVEX_SKIP_WITHOUT_PGN_EXTRACT();
  const std::string path = SamplePath(kLargeCollection);
  const std::int64_t expected = PgnExtractCount(std::string("-Tf") + kSicilianPlacement, path);
  EXPECT_EQ(SelectSummary(path, {"--position", std::string(kSicilianPlacement) + " b"}),
            Chosen(expected));
}

TEST(SelectLargeSample, WritesTheSameOnEveryNumberOfThreads) {
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  const std::string path = SamplePath(kLargeCollection);
  const std::vector<std::vector<std::string>> selections = {
      {"--player", "Tal"}, {"--position", std::string(kSicilianPlacement) + " b", "--unique"}};
  for (const std::vector<std::string>& criteria : selections) {
    SCOPED_TRACE(criteria.front());
    std::vector<std::string> arguments = {"select", path, "-o", "-"};
    arguments.insert(arguments.end(), criteria.begin(), criteria.end());
    std::vector<std::string> one = arguments, eight = arguments;
    one.insert(one.end(), {"--jobs", "1"});
    eight.insert(eight.end(), {"--jobs", "8"});
    const CliRun onOne = RunInProcess(one);
    const CliRun onEight = RunInProcess(eight);
    EXPECT_EQ(onOne.status, kStatusOk);
    EXPECT_GT(onOne.out.size(), 100000u);
    EXPECT_TRUE(onOne.out == onEight.out);
    EXPECT_EQ(onOne.err, onEight.err);
  }
}

// A copy of every game replays to the file's own check line; check with a
// criterion gives the line of the copy of the games it chooses.
TEST(SelectLargeSample, ACopyChecksAsTheGamesItHolds) {
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  const std::string path = SamplePath(kLargeCollection);
  ScratchFolder folder;
  const std::string all = folder.Path("all.pgn");
  const CliRun copy = RunInProcess({"select", path, "-o", all});
  EXPECT_EQ(copy.err, Chosen(8648));
  const CliRun checked = RunInProcess({"check", all});
  EXPECT_EQ(Lines(checked.out).back(),
            "games 8648, plies 711141, bad 0, signature 92dd8f7c47585ed6");

  const std::string tal = folder.Path("tal.pgn");
  ASSERT_EQ(RunInProcess({"select", path, "-o", tal, "--player", "Tal"}).status, kStatusOk);
  EXPECT_EQ(RunInProcess({"check", path, "--player", "Tal"}).out, RunInProcess({"check", tal}).out);
}

}  // namespace
}  // namespace zorvex::cli::testing
