// Reading and splitting a large game file: the text file layer alone, the
// program's open (the first 4000 games, with the notice), and the whole file.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench_samples.h"
#include "collection/game_store.h"
#include "pgn/game_reading.h"
#include "text/text_file.h"

namespace {

using namespace zorvex;

const std::string kCollection = bench::SampleFile(bench::kLargeCollection);

std::int64_t FileSize() {
  return static_cast<std::int64_t>(std::filesystem::file_size(kCollection));
}

// Bytes of the file up to the end of its first `lines` lines (CR LF ends).
std::int64_t BytesOfLines(std::int64_t lines) {
  std::ifstream in(kCollection, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::size_t end = 0;
  for (std::int64_t n = 0; n < lines && end < bytes.size(); ++n) {
    const std::size_t lf = bytes.find('\n', end);
    end = lf == std::string::npos ? bytes.size() : lf + 1;
  }
  return static_cast<std::int64_t>(end);
}

// How far the program's open reads: the lines that hold the first 4000 games.
std::int64_t BytesOfFirstGames() {
  DiskTextFile file;
  static_cast<void>(file.OpenForReading(kCollection));
  std::int16_t stored = 0;
  GameReading reading(file);
  GameView game;
  for (bool fileEnded = false; stored < MaxGames && !fileEnded;) {
    if (reading.ReadNextGame(game, fileEnded) == ReadStatus::GameRead) ++stored;
  }
  return BytesOfLines(reading.LineNumber());
}

void BM_ReadLines(benchmark::State& state) {
  std::vector<char> line(kLineCapacity);
  std::int64_t lines = 0;
  for (auto _ : state) {
    DiskTextFile file;
    static_cast<void>(file.OpenForReading(kCollection));
    for (bool atEnd = file.AtEnd(); !atEnd;) {
      benchmark::DoNotOptimize(file.ReadLine(line.data(), kLineCapacity, atEnd));
      ++lines;
    }
    static_cast<void>(file.Close());
  }
  state.SetBytesProcessed(state.iterations() * FileSize());
  state.counters["lines"] = static_cast<double>(lines / state.iterations());
}
BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond);

void BM_OpenGameFile(benchmark::State& state) {
  const std::int64_t bytes = BytesOfFirstGames();
  GameStore games;
  for (auto _ : state) {
    DiskTextFile file;
    std::string message;
    benchmark::DoNotOptimize(LoadGameFile(file, kCollection, games, {}, message));
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.SetItemsProcessed(state.iterations() * MaxGames);
}
BENCHMARK(BM_OpenGameFile)->Unit(benchmark::kMillisecond);

// Every game of a collection, without the program's limit of 4000.
void BM_ReadAllGamesWholeFile(benchmark::State& state, const char* name) {
  const std::string path = bench::SampleFile(name);
  constexpr std::int16_t kRoom = 9000;
  GameStore games;
  for (auto _ : state) {
    DiskTextFile file;
    static_cast<void>(file.OpenForReading(path));
    benchmark::DoNotOptimize(StoreGames(file, {kRoom, MaxGameText}, games, {}));
    static_cast<void>(file.Close());
  }
  const std::int64_t stored = games.Count();
  const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
  state.SetBytesProcessed(state.iterations() * bytes);
  state.SetItemsProcessed(state.iterations() * stored);
  state.counters["games"] = static_cast<double>(stored);
}
BENCHMARK_CAPTURE(BM_ReadAllGamesWholeFile, pgnmentor, "pgnmentor-carlsen-kasparov-tal.pgn")
    ->Unit(benchmark::kMillisecond);
// LF line ends and '1. d4' move numbers, whose dots are all closed up.
BENCHMARK_CAPTURE(BM_ReadAllGamesWholeFile, twic, "twic-01-232games.pgn")
    ->Unit(benchmark::kMillisecond);
// LF line ends and a clock comment after every move.
BENCHMARK_CAPTURE(BM_ReadAllGamesWholeFile, chesscom, "chesscom-carlsen-2014-clk.pgn")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
