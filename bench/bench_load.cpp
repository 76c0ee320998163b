// Loading a large real collection into the game list: read and split the file,
// replay and classify the first 380 games over the start-up range (plies 1 to
// 56), exactly as File > Open does before the sort; and a selection of it, as
// the window opens one: every game of the file judged, the first 380 chosen
// replayed.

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

// A tag criterion and a position one (after 1.e4 c5 2.Nf3 d6 3.d4, which
// every game is replayed to look for).
void BM_LoadSelection(benchmark::State& state, const char* option, const char* value) {
  SilentConsole console;
  std::ostream nowhere(nullptr);
  ui::HeadlessWindowing window(nowhere);
  Criteria criteria;
  std::string message;
  if (!AddCriterion(criteria, option, value, message)) {
    state.SkipWithError(message.c_str());
    return;
  }
  GameList list;
  for (auto _ : state) {
    ui::LoadSelection(kCollection, FileNaming::Path, criteria, ui::SelectionFailure::Ends, list,
                      window);
    benchmark::DoNotOptimize(list.Row(1).colours.get());
  }
  state.counters["chosen"] = static_cast<double>(list.selection ? list.selection->chosen : 0);
}
BENCHMARK_CAPTURE(BM_LoadSelection, player, "--player", "Tal")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadSelection, position, "--position",
                  "rnbqkbnr/pp2pppp/3p4/2p5/3PP3/5N2/PPP2PPP/RNBQKB1R b")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
