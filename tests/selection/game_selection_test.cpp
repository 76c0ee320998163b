// The run of a selection over a whole collection: the games handed over, and
// the reader's notices among them, are those of one judge and one chooser
// taking the games in file order, on every number of threads.

#include "selection/game_selection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "selection_games.h"
#include "text/memory_text_file.h"

namespace zorvex {
namespace {

using testing::Option;

// 3000 games by seven players, each with its round number, of a few lengths
// (so that the same moves come back: twins), with a line that holds no game
// after every 700th and a game with a bad move among them.
std::string Collection() {
  std::string text;
  for (int game = 1; game <= 3000; ++game) {
    text += "[Round \"" + std::to_string(game) + "\"]\n[White \"Player " +
            std::to_string(game % 7) + "\"]\n\n";
    text += game % 1000 == 0 ? "1.e4 e5 2.Ke3" : "1.Nf3 Nf6 2.Ng1 Ng8";
    for (int move = 3; move <= 3 + game % 40; ++move) {
      text += " " + std::to_string(move) + (move % 2 == 1 ? ".Nf3 Nf6" : ".Ng1 Ng8");
    }
    text += game % 2 == 0 ? " 1-0\n\n" : " 0-1\n\n";
    if (game % 700 == 0) text += "1...e5 e4 0-1\n\n";
  }
  return text;
}

// What the run hands over, in order, as lines.
class Transcript final : public SelectionListener {
 public:
  void Notice(const ReaderNotice& notice) override {
    heard += "notice after " + std::to_string(notice.gamesStored) + "\n";
  }
  void Chosen(std::int64_t number, std::string_view text) override {
    heard += "game " + std::to_string(number) + "\n";
    numbers.push_back(number);
    texts.emplace_back(text);
  }
  bool Stopped() const override { return stopAfter > 0 && std::ssize(numbers) >= stopAfter; }

  std::string heard;
  std::vector<std::int64_t> numbers;
  std::vector<std::string> texts;
  std::int64_t stopAfter = 0;
};

SelectionResult Select(const std::string& text, const Criteria& criteria, int jobs,
                       Transcript& transcript) {
  MemoryTextFile file(text);
  EXPECT_TRUE(file.OpenForReading("games.pgn").Ok());
  SelectionRunOptions options;
  options.jobs = jobs;
  options.batchText = 4096;
  return SelectGames(file, criteria, options, transcript);
}

struct RunCase {
  const char* what;
  std::vector<Option> options;
};

class SelectionRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(SelectionRun, HandsOverWhatOneJudgeAndChooserChooseOnEveryNumberOfThreads) {
  Criteria criteria;
  ASSERT_TRUE(testing::ReadCriteria(GetParam().options, criteria));
  const std::string text = Collection();
  const GameStore games = testing::ReadGames(text);
  ASSERT_EQ(games.Count(), 3000);
  const std::vector<std::int64_t> expected = testing::ChosenGames(criteria, games);
  ASSERT_FALSE(expected.empty());

  Transcript first;
  for (const int jobs : {1, 2, 8}) {
    Transcript transcript;
    const SelectionResult result = Select(text, criteria, jobs, transcript);
    EXPECT_EQ(transcript.numbers, expected) << jobs;
    ASSERT_EQ(transcript.texts.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(transcript.texts[k], games.Game(expected[k]).text) << jobs;
    }
    EXPECT_EQ(result.chosen, std::ssize(expected)) << jobs;
    EXPECT_EQ(result.readFailure, 0);
    // With --first, reading ends at the last game chosen: no notice after
    // it, and the games read are the games up to it.
    EXPECT_EQ(result.endedAtFirst, criteria.first > 0) << jobs;
    EXPECT_EQ(result.gamesStored, criteria.first > 0 ? expected.back() : 3000) << jobs;
    if (jobs == 1) {
      first = transcript;
    } else {
      EXPECT_EQ(transcript.heard, first.heard) << jobs;
    }
  }
  // Each notice lies where the file holds it.
  for (const std::int64_t place : {700, 1400, 2100, 2800}) {
    const bool read = criteria.first == 0 || place < expected.back();
    EXPECT_EQ(first.heard.find("notice after " + std::to_string(place) + "\n") != std::string::npos,
              read)
        << place;
  }
}

const RunCase kRunCases[] = {
    {"every game", {}},
    {"a player", {{"--white", "player 3"}}},
    {"a player, the first few", {{"--white", "player 3"}, {"--first", "40"}}},
    {"twins", {{"--unique", ""}}},
    {"a page of the games", {{"--skip", "1500"}, {"--first", "1000"}}},
    {"positions to the end", {{"--plies", "70.."}, {"--result", "1-0"}}},
};

INSTANTIATE_TEST_SUITE_P(Criteria, SelectionRun, ::testing::ValuesIn(kRunCases),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

// A listener that stops ends the reading: far fewer games are read than the
// file holds.
TEST(SelectionRun, EndsWhenTheListenerStops) {
  const std::string text = Collection();
  for (const int jobs : {1, 8}) {
    Transcript transcript;
    transcript.stopAfter = 1;
    const SelectionResult result = Select(text, Criteria{}, jobs, transcript);
    EXPECT_LT(result.gamesStored, 1000) << jobs;
    EXPECT_LT(transcript.numbers.size(), 1000u) << jobs;
    EXPECT_FALSE(result.endedAtFirst);
  }
}

}  // namespace
}  // namespace zorvex
