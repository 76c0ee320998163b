#pragma once
// The real game collections the benchmarks read, in the folder the build
// setting ZORVEX_SAMPLES_DIR names. Without them a benchmark program ends at
// once, naming the file it misses.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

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

}  // namespace zorvex::bench
