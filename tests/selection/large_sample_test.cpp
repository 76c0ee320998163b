// The selection on the large real collection, against counts made without
// it: a plain scan of the file's tag and move lines, pgn-extract's search
// for a position, and a replay of every ply of every game.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pgn/replay.h"
#include "program/error_report.h"
#include "selection/game_judge.h"
#include "selection_games.h"
#include "support/chess/position_setup.h"
#include "support/game_files.h"
#include "support/scanned_games.h"

namespace zorvex {
namespace {

constexpr const char* kLargeCollection = "pgnmentor-carlsen-kasparov-tal.pgn";
constexpr std::int64_t kLargeCollectionGames = 8648;
// After 1.e4 c5 2.Nf3 d6 3.d4.
constexpr const char* kSicilianPlacement = "rnbqkbnr/pp2pppp/3p4/2p5/3PP3/5N2/PPP2PPP/RNBQKB1R";

using testing::Lower;
using testing::ScanFile;
using testing::ScannedGame;

class LargeSample : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!testing::HaveSamples()) return;
    path_ = new std::string(testing::SamplePath(kLargeCollection));
    games_ = new GameStore(testing::ReadGameFile(*path_));
    scanned_ = new std::vector<ScannedGame>(ScanFile(*path_));
  }
  static void TearDownTestSuite() {
    delete path_;
    delete games_;
    delete scanned_;
  }
  void SetUp() override {
    ZORVEX_SKIP_WITHOUT_SAMPLES();
    ASSERT_EQ(games_->Count(), kLargeCollectionGames);
    ASSERT_EQ(scanned_->size(), static_cast<std::size_t>(kLargeCollectionGames));
  }

  static std::int64_t CountChosen(const std::vector<testing::Option>& options) {
    Criteria criteria;
    EXPECT_TRUE(testing::ReadCriteria(options, criteria));
    return static_cast<std::int64_t>(testing::ChosenGames(criteria, *games_).size());
  }
  template <class Predicate>
  static std::int64_t CountScanned(Predicate&& meets) {
    std::int64_t count = 0;
    for (const ScannedGame& game : *scanned_) count += meets(game) ? 1 : 0;
    return count;
  }

  static std::string* path_;
  static GameStore* games_;
  static std::vector<ScannedGame>* scanned_;
};

std::string* LargeSample::path_ = nullptr;
GameStore* LargeSample::games_ = nullptr;
std::vector<ScannedGame>* LargeSample::scanned_ = nullptr;

TEST_F(LargeSample, TagCriteriaChooseWhatAPlainScanFinds) {
  const std::int64_t tal = CountScanned([](const ScannedGame& game) {
    return Lower(game.white).find("tal") != std::string::npos ||
           Lower(game.black).find("tal") != std::string::npos;
  });
  const std::int64_t carlsenWins = CountScanned([](const ScannedGame& game) {
    return Lower(game.white).find("carlsen") != std::string::npos && game.result == "1-0";
  });
  const std::int64_t sicilians = CountScanned([](const ScannedGame& game) {
    const std::string code = game.eco.substr(0, 3);
    return code.size() == 3 && code >= "B20" && code <= "B99";
  });
  EXPECT_EQ(CountChosen({{"--player", "Tal"}}), tal);
  EXPECT_EQ(CountChosen({{"--white", "Carlsen"}, {"--result", "1-0"}}), carlsenWins);
  EXPECT_EQ(CountChosen({{"--eco", "B20-B99"}}), sicilians);
  RecordProperty("player_tal", static_cast<int>(tal));
  RecordProperty("white_carlsen_1_0", static_cast<int>(carlsenWins));
  RecordProperty("eco_b20_b99", static_cast<int>(sicilians));
  EXPECT_GT(tal, 0);
  EXPECT_GT(carlsenWins, 0);
  EXPECT_GT(sicilians, 0);
}

// The file writes its moves '1.e4 c5 2.Nf3', without comments: a game
// begins with 1.e4 c5 exactly when its first move line does.
TEST_F(LargeSample, MovesChooseTheGamesThatBeginWithThem) {
  const std::int64_t expected = CountScanned(
      [](const ScannedGame& game) { return (game.firstMoves + " ").rfind("1.e4 c5 ", 0) == 0; });
  EXPECT_EQ(CountChosen({{"--moves", "1.e4 c5"}}), expected);
  EXPECT_EQ(CountChosen({{"--moves", "1.e2e4 c7c5"}}), expected);
  RecordProperty("moves_e4_c5", static_cast<int>(expected));
  EXPECT_GT(expected, 0);
}

using testing::PgnExtractCount;

// pgn-extract finds the games that reach a placement; some of them reach it
// by another move order than the line that leads to it.
TEST_F(LargeSample, PositionChoosesWhatPgnExtractFinds) {
  ZORVEX_SKIP_WITHOUT_PGN_EXTRACT();
  const std::int64_t expected = PgnExtractCount(std::string("-Tf") + kSicilianPlacement, *path_);
  const std::int64_t byLine = CountScanned([](const ScannedGame& game) {
    return (game.firstMoves + " ").rfind("1.e4 c5 2.Nf3 d6 3.d4 ", 0) == 0;
  });
  EXPECT_EQ(CountChosen({{"--position", std::string(kSicilianPlacement) + " b KQkq d3 0 3"}}),
            expected);
  EXPECT_GT(expected, byLine) << "the file holds transpositions into the position";
  RecordProperty("position_sicilian", static_cast<int>(expected));
  RecordProperty("position_sicilian_by_its_line", static_cast<int>(byLine));
}

// pgn-extract leaves out the games that repeat an earlier game's moves.
TEST_F(LargeSample, UniqueLeavesOutWhatPgnExtractFindsRepeated) {
  ZORVEX_SKIP_WITHOUT_PGN_EXTRACT();
  const std::int64_t expected = PgnExtractCount("-D", *path_);
  EXPECT_EQ(CountChosen({{"--unique", ""}}), expected);
  EXPECT_LT(expected, kLargeCollectionGames) << "the file holds repeated games";
  RecordProperty("unique", static_cast<int>(expected));
}

// The judge stops a game's replay once a position can no longer come (a
// piece taken, a pawn off its home square): on positions from all stages of
// real games, it chooses exactly the games that a replay of every ply finds
// them in.
TEST_F(LargeSample, PositionsAreFoundAsAReplayOfEveryPlyFindsThem) {
  constexpr std::int64_t kGames = 1000;
  const ErrorReporterScope reporter;
  GameReplayer replayer;
  // Targets: positions of every 200th game at plies 1, 12, 30, 60 and its
  // last.
  struct Target {
    BoardSnapshot board;
    std::int16_t ply;
    std::string fen;
  };
  std::vector<Target> targets;
  for (std::int64_t number = 1; number <= kGames; number += 200) {
    std::vector<Target> positions;
    replayer.ReplayEach(kEveryPly, games_->Game(number),
                        [&positions](std::int16_t ply, const Position& p) {
                          Target& target = positions.emplace_back();
                          p.CopyBoard(true, target.board);
                          target.ply = ply;
                          target.fen = testing::Placement(p) + (ply % 2 == 0 ? " w" : " b");
                        });
    for (const std::size_t ply :
         {std::size_t{1}, std::size_t{12}, std::size_t{30}, std::size_t{60}, positions.size()}) {
      if (ply >= 1 && ply <= positions.size()) targets.push_back(positions[ply - 1]);
    }
  }
  std::vector<std::int64_t> expected(targets.size());
  for (std::int64_t number = 1; number <= kGames; ++number) {
    std::vector<bool> found(targets.size());
    replayer.ReplayEach(kEveryPly, games_->Game(number), [&](std::int16_t ply, const Position& p) {
      BoardSnapshot board;
      p.CopyBoard(true, board);
      for (std::size_t k = 0; k < targets.size(); ++k) {
        found[k] =
            found[k] || (board.bytes == targets[k].board.bytes && ply % 2 == targets[k].ply % 2);
      }
    });
    for (std::size_t k = 0; k < targets.size(); ++k) expected[k] += found[k] ? 1 : 0;
  }
  for (std::size_t k = 0; k < targets.size(); ++k) {
    Criteria criteria;
    ASSERT_TRUE(testing::ReadCriteria({{"--position", targets[k].fen}}, criteria));
    GameJudge judge(criteria);
    std::int64_t chosen = 0;
    for (std::int64_t number = 1; number <= kGames; ++number) {
      chosen += judge.Judge(games_->Game(number)).meets ? 1 : 0;
    }
    EXPECT_EQ(chosen, expected[k]) << targets[k].fen << " at ply " << targets[k].ply;
  }
}

}  // namespace
}  // namespace zorvex
