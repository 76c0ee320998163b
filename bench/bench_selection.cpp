// Choosing games of the large collection on one thread: the judging of
// stored games alone, and the whole file read and judged beside a plain
// check of it (read and every ply replayed, coloured and keyed). The file's
// 711,141 plies give the rate in plies per second.
//
// Then the run of the select command (every game read and judged, the chosen
// games' text made as it is written) beside the check on a collection of
// over 500 MB, the large sample 90 times over, on one thread and on every
// processor: the rate of select in bytes per second is to be at least 0.9
// times that of check on the same number of threads.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bench_judging.h"
#include "bench_samples.h"
#include "collection/collection_check.h"
#include "collection/collection_file.h"
#include "collection/collection_reading.h"
#include "collection/game_store.h"
#include "pgn/game_writer.h"
#include "program/error_report.h"
#include "selection/criteria.h"
#include "selection/game_chooser.h"
#include "selection/game_judge.h"
#include "selection/game_selection.h"
#include "text/text_file.h"

namespace {

using namespace zorvex;
using bench::CriteriaOf;

constexpr double kFilePlies = 711141;
constexpr ReadingLimits kEveryGame{0, MaxGameText};

const std::string kCollection = bench::SampleFile(bench::kLargeCollection);

using Options = std::vector<std::pair<std::string, std::string>>;

const GameStore& StoredGames() {
  static const GameStore* games = [] {
    auto* store = new GameStore;
    DiskTextFile file;
    static_cast<void>(file.OpenForReading(kCollection));  // a missing file reads as no games
    CollectionReading reading(file, kEveryGame);
    GameView game;
    ReaderNotice notice;
    for (CollectionReading::Event event;
         (event = reading.Next(game, notice)) != CollectionReading::Event::Ended;) {
      if (event == CollectionReading::Event::Game) store->Add(game);
    }
    return store;
  }();
  return *games;
}

void SetRates(benchmark::State& state, std::int64_t games) {
  state.SetItemsProcessed(state.iterations() * games);
  state.counters["plies/s"] = benchmark::Counter(
      kFilePlies * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_JudgeStoredGames(benchmark::State& state, Options options) {
  const Criteria criteria = CriteriaOf(options);
  const GameStore& games = StoredGames();
  const ErrorReporterScope reporter;
  GameJudge judge(criteria);
  std::int64_t met = 0;
  for (auto _ : state) {
    met = bench::GamesMet(judge, games);
    benchmark::DoNotOptimize(met);
  }
  SetRates(state, games.Count());
  state.counters["met"] = static_cast<double>(met);
}

void BM_SelectWholeFile(benchmark::State& state, Options options) {
  const Criteria criteria = CriteriaOf(options);
  std::int64_t games = 0;
  std::int64_t chosen = 0;
  for (auto _ : state) {
    const ErrorReporterScope reporter;
    DiskTextFile file;
    static_cast<void>(file.OpenForReading(kCollection));
    CollectionReading reading(file, kEveryGame);
    GameJudge judge(criteria);
    GameChooser chooser(criteria);
    GameView game;
    ReaderNotice notice;
    games = 0;
    for (CollectionReading::Event event; !chooser.Done() && (event = reading.Next(game, notice)) !=
                                                                CollectionReading::Event::Ended;) {
      if (event != CollectionReading::Event::Game) continue;
      ++games;
      chooser.Take(judge.Judge(game));
    }
    chosen = chooser.Chosen();
    static_cast<void>(file.Close());
  }
  SetRates(state, games);
  state.counters["chosen"] = static_cast<double>(chosen);
}

void BM_CheckWholeFile(benchmark::State& state) {
  CheckListener listener;
  std::int64_t games = 0;
  for (auto _ : state) {
    DiskTextFile file;
    static_cast<void>(file.OpenForReading(kCollection));
    CheckOptions options;
    options.reading = kEveryGame;
    options.jobs = 1;
    games = CheckCollection(file, options, listener).games;
    static_cast<void>(file.Close());
  }
  SetRates(state, games);
}

const Options kPlayer = {{"--player", "Tal"}};
const Options kPosition = {
    {"--position", "rnbqkbnr/pp2pppp/3p4/2p5/3PP3/5N2/PPP2PPP/RNBQKB1R b KQkq d3 0 3"}};
const Options kMoves = {{"--moves", "1.e4 c5"}};
const Options kPlies = {{"--plies", "..60"}};
const Options kUnique = {{"--unique", ""}};

BENCHMARK_CAPTURE(BM_JudgeStoredGames, player, kPlayer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_JudgeStoredGames, position, kPosition)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_JudgeStoredGames, moves, kMoves)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_JudgeStoredGames, plies, kPlies)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_JudgeStoredGames, unique, kUnique)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckWholeFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelectWholeFile, player, kPlayer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelectWholeFile, position, kPosition)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelectWholeFile, unique, kUnique)->Unit(benchmark::kMillisecond);

constexpr int kCopies = 90;

const bench::RepeatedCollection& LargeFile() {
  static const bench::RepeatedCollection collection(kCopies);
  return collection;
}

// Makes each chosen game's text as the select command writes it.
class ChosenText final : public SelectionListener {
 public:
  void Chosen(std::int64_t, std::string_view text) override {
    AppendGameText(text_, text);
    if (text_.size() > (std::size_t{1} << 20)) text_.clear();
  }

 private:
  std::string text_;
};

bool OpenLargeFile(DiskTextFile& file, benchmark::State& state) {
  std::string message;
  if (OpenForGames(file, LargeFile().Path(), message)) return true;
  state.SkipWithError(message.c_str());
  return false;
}

void SetFileRates(benchmark::State& state) {
  state.SetBytesProcessed(state.iterations() * LargeFile().Bytes());
}

void BM_CheckLargeFile(benchmark::State& state) {
  CheckListener listener;
  for (auto _ : state) {
    DiskTextFile file;
    if (!OpenLargeFile(file, state)) return;
    CheckOptions options;
    options.jobs = static_cast<int>(state.range(0));
    benchmark::DoNotOptimize(CheckCollection(file, options, listener).games);
    static_cast<void>(file.Close());
  }
  SetFileRates(state);
}

void BM_SelectLargeFile(benchmark::State& state, Options criteriaOptions) {
  const Criteria criteria = CriteriaOf(criteriaOptions);
  std::int64_t chosen = 0;
  for (auto _ : state) {
    DiskTextFile file;
    if (!OpenLargeFile(file, state)) return;
    SelectionRunOptions options;
    options.jobs = static_cast<int>(state.range(0));
    ChosenText listener;
    chosen = SelectGames(file, criteria, options, listener).chosen;
    static_cast<void>(file.Close());
  }
  SetFileRates(state);
  state.counters["chosen"] = static_cast<double>(chosen);
}

BENCHMARK(BM_CheckLargeFile)->Apply(bench::OneAndEvery);
BENCHMARK_CAPTURE(BM_SelectLargeFile, player, kPlayer)->Apply(bench::OneAndEvery);
BENCHMARK_CAPTURE(BM_SelectLargeFile, position, kPosition)->Apply(bench::OneAndEvery);

}  // namespace

BENCHMARK_MAIN();
