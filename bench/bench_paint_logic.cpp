// The window logic's own cost of painting a full grid: 380 games of 56 kept
// positions, every fill going to a context that draws nothing. What the
// toolkit then spends on the fills themselves is measured against the real
// backing image elsewhere.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <random>

#include "gamelist/game_list.h"
#include "gamelist/same_as_above.h"
#include "ui/grid_geometry.h"
#include "ui/grid_painting.h"
#include "ui/headless_windowing.h"
#include "ui/main_window_state.h"

namespace zorvex::ui {
namespace {

constexpr int kKept = 56;

class NullContext final : public DrawingContext {
 public:
  explicit NullContext(std::int64_t& fills) : fills_(fills) {}
  void FillRect(const Rect&, Rgb) override { ++fills_; }
  void DrawText(int, int, std::string_view) override {}
  void DrawWrappedText(const Rect&, std::string_view) override {}

 private:
  std::int64_t& fills_;
};

// Counts the fills; in everything else as quiet as the command line.
class CountingWindowing final : public HeadlessWindowing {
 public:
  explicit CountingWindowing(std::ostream& err) : HeadlessWindowing(err) {}
  std::unique_ptr<DrawingContext> ClientContext() override {
    return std::make_unique<NullContext>(fills);
  }

  std::int64_t fills = 0;
};

// Games of 40 to 120 plies, a third of them sharing the opening of the row
// above for up to 20 plies, so the highlight has work to do.
MainWindowState FullList() {
  MainWindowState state;
  GameList& list = state.list;
  PrepareEntries(list);
  list.state.count = kMaxListedGames;
  std::mt19937 rng(20240601);
  for (int row = 1; row <= kMaxListedGames; ++row) {
    GameEntry& entry = list.Row(row);
    entry.gameNumber = static_cast<std::int16_t>(row);
    entry.plyCount = static_cast<std::int16_t>(40 + rng() % 81);
    entry.keptCount = static_cast<std::uint8_t>(entry.plyCount < kKept ? entry.plyCount : kKept);
    entry.result = static_cast<std::uint8_t>(rng() % 4);
    entry.marked = rng() % 10 == 0 ? 1 : 0;
    entry.orderBar = static_cast<std::uint8_t>(40 * row / kMaxListedGames);
    AllocatePositionArrays(entry);
    const int shared = row > 1 && rng() % 3 == 0 ? static_cast<int>(rng() % 21) : 0;
    for (int j = 0; j < entry.keptCount; ++j) {
      const bool copy = j < shared && j < list.Row(row - 1).keptCount;
      entry.colours[j] = copy ? list.Row(row - 1).colours[j] : rng() & 0xFFFFFF;
      entry.keys[j] = copy ? list.Row(row - 1).keys[j] : static_cast<std::int32_t>(rng() >> 1);
    }
  }
  list.state.maxPlyCount = 120;
  list.state.cellWidth = 510 / kKept;
  list.state.excessScale = (600.0 - list.state.cellWidth * kKept) / (120 - kKept);
  list.state.zoomRows = static_cast<std::int16_t>(380 / list.state.cellWidth);
  RefreshSameAsAbove(list);
  state.fileOpen = true;
  state.rects = ComputeGridRects(list.state, false);
  return state;
}

void PaintFullGrid(benchmark::State& bench, bool filtered) {
  MainWindowState state = FullList();
  state.highlightShared = filtered;
  state.filters = filtered ? ColourFilters{false, false, true, true} : ColourFilters{};
  std::ostream nowhere(nullptr);
  CountingWindowing windowing(nowhere);
  for (auto _ : bench) PaintGrid(state, windowing);
  bench.counters["fills/paint"] =
      static_cast<double>(windowing.fills) / static_cast<double>(bench.iterations());
}

void BM_PaintGrid(benchmark::State& bench) { PaintFullGrid(bench, false); }
void BM_PaintGridHighlightedOneChannel(benchmark::State& bench) { PaintFullGrid(bench, true); }

BENCHMARK(BM_PaintGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintGridHighlightedOneChannel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvex::ui

BENCHMARK_MAIN();
