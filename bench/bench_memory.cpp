// Memory of loading the largest real collection ten times in a row into one
// game list, as File > Open does for one file after another: the peak and
// resident set of the process (VmHWM, VmRSS) and the heap in use after each
// load. Every load releases what the previous one held, so the figures after
// the tenth load equal those after the first.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "bench_samples.h"
#include "program/answering_console.h"
#include "ui/headless_windowing.h"
#include "ui/load_games.h"

namespace {

using namespace zorvex;

const std::string kCollection = bench::SampleFile(bench::kLargeCollection);
constexpr int kLoads = 10;

struct MemoryFigures {
  double peakMiB = 0;      // VmHWM
  double residentMiB = 0;  // VmRSS
  double heapMiB = 0;      // bytes allocated and not yet freed
};

double StatusMiB(const std::string& text, const char* field) {
  const std::size_t at = text.find(field);
  return at == std::string::npos ? -1.0
                                 : std::stod(text.substr(at + std::string(field).size())) / 1024.0;
}

MemoryFigures Measure() {
  std::ifstream in("/proc/self/status");
  const std::string status((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const struct mallinfo2 heap = mallinfo2();
  return {StatusMiB(status, "VmHWM:"), StatusMiB(status, "VmRSS:"),
          static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0)};
}

void BM_RepeatedLoadMemory(benchmark::State& state) {
  SilentConsole console;
  std::ostream nowhere(nullptr);
  ui::HeadlessWindowing window(nowhere);
  std::array<MemoryFigures, kLoads + 1> figures{};
  for (auto _ : state) {
    GameList list;
    figures[0] = Measure();
    for (int load = 1; load <= kLoads; ++load) {
      ui::LoadGames(kCollection, list, window);
      figures[static_cast<std::size_t>(load)] = Measure();
    }
  }
  for (int load = 0; load <= kLoads; ++load) {
    const MemoryFigures& f = figures[static_cast<std::size_t>(load)];
    std::fprintf(stderr,
                 "after load %2d: VmHWM %7.1f MiB  VmRSS %7.1f MiB  heap in use %7.2f MiB\n", load,
                 f.peakMiB, f.residentMiB, f.heapMiB);
  }
  const MemoryFigures& first = figures[1];
  const MemoryFigures& last = figures[kLoads];
  state.counters["hwm_before_MiB"] = figures[0].peakMiB;
  state.counters["hwm_1_MiB"] = first.peakMiB;
  state.counters["hwm_10_MiB"] = last.peakMiB;
  state.counters["rss_1_MiB"] = first.residentMiB;
  state.counters["rss_10_MiB"] = last.residentMiB;
  state.counters["heap_1_MiB"] = first.heapMiB;
  state.counters["heap_growth_KiB"] = (last.heapMiB - first.heapMiB) * 1024.0;
}
BENCHMARK(BM_RepeatedLoadMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
