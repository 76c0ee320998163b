// The whole-file runs over a large collection on one thread and on every
// processor: the check, the check that writes every position's text, and the
// clean. The collection is the large sample ten times over in a temporary
// file, so that a run on every processor lasts long enough to show how it
// scales: the rate on N threads over N times the rate on one is the figure to
// keep (0.7 or more at 15).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench_samples.h"
#include "collection/collection_check.h"
#include "collection/collection_cleaning.h"
#include "collection/collection_file.h"
#include "text/memory_text_file.h"

namespace {

using namespace zorvex;

constexpr int kCopies = 10;

const bench::RepeatedCollection& Collection() {
  static const bench::RepeatedCollection collection(kCopies);
  return collection;
}

// A position's text as long as the command line's lines, about 80 characters.
class PositionText final : public PositionWriter {
 public:
  void Write(std::string& out, const ReplayedPosition& position) override {
    out.append(std::to_string(position.gameNumber)).push_back('\t');
    out.append(std::to_string(position.ply)).push_back('\t');
    out.append(64, static_cast<char>('a' + position.colour % 26)).push_back('\t');
    out.append(std::to_string(position.key)).push_back('\n');
  }
};

class Silent final : public CheckListener {};

void Check(benchmark::State& state, bool writing) {
  const int jobs = static_cast<int>(state.range(0));
  Silent listener;
  std::int64_t plies = 0;
  for (auto _ : state) {
    DiskTextFile file;
    std::string message;
    if (!OpenForGames(file, Collection().Path(), message)) {
      state.SkipWithError(message.c_str());
      return;
    }
    CheckOptions options;
    options.jobs = jobs;
    options.signature = !writing;
    const CollectionCheck check = CheckCollection(
        file, options, listener,
        writing ? PositionWriterMaker([] { return std::make_unique<PositionText>(); })
                : PositionWriterMaker());
    static_cast<void>(file.Close());  // a failed read shows in the figures
    plies = check.plies;
  }
  state.SetBytesProcessed(state.iterations() * Collection().Bytes());
  state.SetItemsProcessed(state.iterations() * plies);
}

void BM_CheckCollection(benchmark::State& state) { Check(state, false); }
void BM_PositionsOfCollection(benchmark::State& state) { Check(state, true); }

void BM_CleanCollection(benchmark::State& state) {
  const int jobs = static_cast<int>(state.range(0));
  MemoryTextFile output;
  for (auto _ : state) {
    static_cast<void>(output.CreateForWriting(""));  // text in memory always opens
    const CleaningOutcome outcome = CleanCollection(Collection().Path(), output, {}, jobs);
    static_cast<void>(output.Close());
    benchmark::DoNotOptimize(outcome.counts.kept);
  }
  state.SetBytesProcessed(state.iterations() * Collection().Bytes());
}

BENCHMARK(BM_CheckCollection)->Apply(bench::OneAndEvery);
BENCHMARK(BM_PositionsOfCollection)->Apply(bench::OneAndEvery);
BENCHMARK(BM_CleanCollection)->Apply(bench::OneAndEvery);

}  // namespace

BENCHMARK_MAIN();
