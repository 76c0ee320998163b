// Loading a large real collection into the game list: read and split the file,
// replay and classify the first 380 games over the start-up range (plies 1 to
// 56), exactly as File > Open does before the sort.

#include <benchmark/benchmark.h>

#include <memory>
#include <ostream>
#include <string>

#include "bench_samples.h"
#include "gamelist/same_as_above.h"
#include "gamelist/sort_rows.h"
#include "program/answering_console.h"
#include "ui/headless_windowing.h"
#include "ui/load_games.h"

namespace {

using namespace zorvex;

const std::string kCollection = bench::SampleFile(bench::kLargeCollection);

void BM_LoadGames(benchmark::State& state) {
  SilentConsole console;
  std::ostream nowhere(nullptr);
  ui::HeadlessWindowing window(nowhere);
  GameList list;
  for (auto _ : state) {
    ui::LoadGames(kCollection, list, window);
    benchmark::DoNotOptimize(list.Row(1).colours.get());
  }
  state.counters["games"] = list.state.count;
}
BENCHMARK(BM_LoadGames)->Unit(benchmark::kMillisecond);

// The load followed by the sort and shared-position marks of File > Open.
void BM_OpenFileCore(benchmark::State& state) {
  SilentConsole console;
  std::ostream nowhere(nullptr);
  ui::HeadlessWindowing window(nowhere);
  GameList list;
  for (auto _ : state) {
    ui::LoadGames(kCollection, list, window);
    SortList(list, ChannelMode{});
    RefreshSameAsAbove(list);
  }
}
BENCHMARK(BM_OpenFileCore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
