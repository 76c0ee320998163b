#pragma once
// The real game collections the benchmarks read, in the folder the build
// setting ZORVEX_SAMPLES_DIR names. Without them a benchmark program ends at
// once, naming the file it misses.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <thread>

namespace zorvex::bench {

// The largest collection: 8,648 games.
inline constexpr std::string_view kLargeCollection = "pgnmentor-carlsen-kasparov-tal.pgn";

inline std::string SampleFile(std::string_view name) {
  const std::filesystem::path path = std::filesystem::path(ZORVEX_SAMPLES_DIR) / name;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    std::fprintf(stderr,
                 "%s is missing: the benchmarks read the real game collections (point the "
                 "CMake setting ZORVEX_SAMPLES_DIR at their folder)\n",
                 path.c_str());
    std::exit(EXIT_FAILURE);
  }
  return path.string();
}

// The large sample `copies` times over in a temporary file that is removed
// with it: a collection as large as a benchmark needs, made when it runs.
class RepeatedCollection {
 public:
  explicit RepeatedCollection(int copies)
      : path_(std::filesystem::temp_directory_path() /
              ("zorvex-bench-collection-" + std::to_string(std::random_device{}()) + ".pgn")) {
    std::ifstream in(SampleFile(kLargeCollection), std::ios::binary);
    const std::string sample{std::istreambuf_iterator<char>(in), {}};
    std::ofstream out(path_, std::ios::binary);
    for (int copy = 0; copy < copies; ++copy) out << sample;
    bytes_ = static_cast<std::int64_t>(sample.size()) * copies;
  }
  ~RepeatedCollection() {
    std::error_code error;
    std::filesystem::remove(path_, error);
  }
  RepeatedCollection(const RepeatedCollection&) = delete;
  RepeatedCollection& operator=(const RepeatedCollection&) = delete;

  std::string Path() const { return path_.string(); }
  std::int64_t Bytes() const { return bytes_; }

 private:
  std::filesystem::path path_;
  std::int64_t bytes_ = 0;
};

inline int Processors() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// A run on one thread and one on every processor, timed by the clock and
// by the process's processor time.
inline void OneAndEvery(benchmark::internal::Benchmark* bench) {
  bench->ArgName("jobs")->Arg(1);
  if (Processors() > 1) bench->Arg(Processors());
  bench->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

}  // namespace zorvex::bench
