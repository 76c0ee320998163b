/*
 * Reads PGN text from memory or disk into a GameStore and runs a selection over it in a plain
 * loop. Options become Criteria through AddCriterion, and ChosenGames passes each game through one
 * judge and one chooser, so tests have a simple sequence to compare other runs with.
 */
#include "selection_games.h"

#include "collection/collection_reading.h"
#include "program/error_report.h"
#include "selection/game_chooser.h"
#include "selection/game_judge.h"
#include "text/memory_text_file.h"
#include "text/text_file.h"

namespace zorvex::testing {

namespace {

GameStore ReadAll(TextFile& file) {
  GameStore games;
  CollectionReading reading(file, {0, MaxGameText});
  GameView game;
  ReaderNotice notice;
  for (;;) {
    // An event that is neither Ended nor Game falls through both tests, and its notice is dropped.
    const CollectionReading::Event event = reading.Next(game, notice);
    if (event == CollectionReading::Event::Ended) return games;
    if (event == CollectionReading::Event::Game) games.Add(game);
  }
}

}  // namespace

GameStore ReadGames(std::string_view fileText) {
  MemoryTextFile file{std::string(fileText)};
  EXPECT_TRUE(file.OpenForReading("games.pgn").Ok());
  return ReadAll(file);
}

GameStore ReadGameFile(const std::string& path) {
  DiskTextFile file;
  EXPECT_TRUE(file.OpenForReading(path).Ok()) << path;
  GameStore games = ReadAll(file);
  EXPECT_TRUE(file.Close().Ok()) << path;
  return games;
}

::testing::AssertionResult ReadCriteria(const std::vector<Option>& options, Criteria& criteria) {
  for (const auto& [option, value] : options) {
    std::string message;
    if (!AddCriterion(criteria, option, value, message)) {
      return ::testing::AssertionFailure() << option << " '" << value << "': " << message;
    }
  }
  return ::testing::AssertionSuccess();
}

std::vector<std::int64_t> ChosenGames(const Criteria& criteria, const GameStore& games) {
  const ErrorReporterScope reporter;
  GameJudge judge(criteria);
  GameChooser chooser(criteria);
  std::vector<std::int64_t> chosen;
  for (std::int64_t number = 1; number <= games.Count() && !chooser.Done(); ++number) {
    // The chooser is given the verdict on each judged game, whether it meets the criteria or not.
    // Done is asked before the next game is judged, so nothing is judged once the chooser is done.
    if (chooser.Take(judge.Judge(games.Game(number)))) chosen.push_back(number);
  }
  return chosen;
}

}  // namespace zorvex::testing
