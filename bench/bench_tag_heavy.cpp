// Files whose games carry many tags and little move text that is read: an
// online export (about 17 tag lines a game, a clock comment after every
// move, so that the replay of each game stops at its first comment),
// repeated 20 times into a file of about 20 MB that is made when the
// benchmark starts and removed when it ends. Its reading and splitting into
// games, a check of it on one thread, and the tag lookup of a selection on
// its stored games and over the whole file, each in bytes per second of the
// file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "bench_judging.h"
#include "bench_samples.h"
#include "collection/collection_check.h"
#include "collection/collection_reading.h"
#include "collection/game_store.h"
#include "program/error_report.h"
#include "selection/criteria.h"
#include "selection/game_chooser.h"
#include "selection/game_judge.h"
#include "text/text_file.h"

namespace {

using namespace zorvex;
using bench::CriteriaOf;

constexpr int kCopies = 20;
constexpr ReadingLimits kEveryGame{0, MaxGameText};

// The repeated export, in a scratch folder of its own.
class TagHeavyFile {
 public:
  TagHeavyFile() {
    const std::string sample = bench::SampleFile("chesscom-carlsen-2014-clk.pgn");
    std::ifstream in(sample, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    folder_ = std::filesystem::temp_directory_path() /
              ("zorvex-bench-tag-heavy-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    path_ = (folder_ / "chesscom-x20.pgn").string();
    std::ofstream out(path_, std::ios::binary);
    for (int copy = 0; copy < kCopies; ++copy) out << bytes;
    size_ = static_cast<std::int64_t>(bytes.size()) * kCopies;
  }
  ~TagHeavyFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  TagHeavyFile(const TagHeavyFile&) = delete;
  TagHeavyFile& operator=(const TagHeavyFile&) = delete;

  const std::string& Path() const { return path_; }
  std::int64_t Size() const { return size_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
  std::int64_t size_ = 0;
};

const TagHeavyFile& File() {
  static const TagHeavyFile file;
  return file;
}

void SetBytes(benchmark::State& state, std::int64_t games) {
  state.SetBytesProcessed(state.iterations() * File().Size());
  state.SetItemsProcessed(state.iterations() * games);
}

// Reads every game of the file, handing each to onGame; the games read.
template <class OnGame>
std::int64_t ReadEveryGame(OnGame&& onGame) {
  DiskTextFile file;
  static_cast<void>(file.OpenForReading(File().Path()));
  CollectionReading reading(file, kEveryGame);
  GameView game;
  ReaderNotice notice;
  std::int64_t games = 0;
  for (CollectionReading::Event event;
       (event = reading.Next(game, notice)) != CollectionReading::Event::Ended;) {
    if (event != CollectionReading::Event::Game) continue;
    ++games;
    onGame(static_cast<const GameView&>(game));
  }
  static_cast<void>(file.Close());
  return games;
}

void BM_TagHeavyReadGames(benchmark::State& state) {
  std::int64_t games = 0;
  for (auto _ : state) games = ReadEveryGame([](const GameView&) {});
  SetBytes(state, games);
}
BENCHMARK(BM_TagHeavyReadGames)->Unit(benchmark::kMillisecond);

void BM_TagHeavyCheck(benchmark::State& state) {
  CheckListener listener;
  std::int64_t games = 0;
  for (auto _ : state) {
    DiskTextFile file;
    static_cast<void>(file.OpenForReading(File().Path()));
    CheckOptions options;
    options.reading = kEveryGame;
    options.jobs = 1;
    games = CheckCollection(file, options, listener).games;
    static_cast<void>(file.Close());
  }
  SetBytes(state, games);
}
BENCHMARK(BM_TagHeavyCheck)->Unit(benchmark::kMillisecond);

const std::vector<std::pair<std::string, std::string>> kPlayer = {{"--player", "Carlsen"}};
const std::vector<std::pair<std::string, std::string>> kTag = {{"--tag", "TimeControl=60"}};

// The tag criteria alone, on the games as the store keeps them.
void BM_TagHeavyJudgeStored(benchmark::State& state,
                            std::vector<std::pair<std::string, std::string>> options) {
  GameStore games;
  {
    DiskTextFile file;
    static_cast<void>(file.OpenForReading(File().Path()));
    static_cast<void>(StoreGames(file, {0, MaxGameText}, games, {}));
  }
  const Criteria criteria = CriteriaOf(options);
  const ErrorReporterScope reporter;
  GameJudge judge(criteria);
  std::int64_t met = 0;
  for (auto _ : state) {
    met = bench::GamesMet(judge, games);
    benchmark::DoNotOptimize(met);
  }
  SetBytes(state, games.Count());
  state.counters["met"] = static_cast<double>(met);
}
BENCHMARK_CAPTURE(BM_TagHeavyJudgeStored, player, kPlayer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TagHeavyJudgeStored, tag, kTag)->Unit(benchmark::kMillisecond);

// The file read and every game judged, as select reads it on one thread.
void BM_TagHeavySelect(benchmark::State& state,
                       std::vector<std::pair<std::string, std::string>> options) {
  const Criteria criteria = CriteriaOf(options);
  std::int64_t games = 0;
  std::int64_t chosen = 0;
  for (auto _ : state) {
    const ErrorReporterScope reporter;
    GameJudge judge(criteria);
    GameChooser chooser(criteria);
    games = ReadEveryGame([&](const GameView& game) { chooser.Take(judge.Judge(game)); });
    chosen = chooser.Chosen();
  }
  SetBytes(state, games);
  state.counters["chosen"] = static_cast<double>(chosen);
}
BENCHMARK_CAPTURE(BM_TagHeavySelect, player, kPlayer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
