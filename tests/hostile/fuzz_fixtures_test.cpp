// Every input that ever made a fuzz target fail, and the fuzzers' own seeds,
// through every target: each must end normally or by an expected halt.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace zorvex::fuzz {
namespace {

namespace fs = std::filesystem;

// A type of its own, so that RunAll catches reported faults and nothing else; other exceptions
// still end the test.
struct TargetFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Sorted because directory iteration has no specified order. A missing folder gives an empty list,
// not an error.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzInputs : public ::testing::TestWithParam<NamedTarget> {
 protected:
  void SetUp() override {
    // Throwing takes control out of the target at the fault, so RunAll can name the file and go on
    // with the next one. The handler found here is kept for TearDown to put back.
    previous_ =
        SetFaultHandler([](std::string_view what) { throw TargetFault(std::string(what)); });
  }
  void TearDown() override { SetFaultHandler(std::move(previous_)); }

  void RunAll(const std::vector<fs::path>& files) {
    for (const fs::path& file : files) {
      const std::vector<std::uint8_t> bytes = Bytes(file);
      try {
        GetParam().run(bytes);
      } catch (const TargetFault& fault) {
        ADD_FAILURE() << file << ": " << fault.what();
      }
    }
  }

 private:
  FaultHandler previous_;
};

TEST_P(FuzzInputs, RegressionFixturesRunClean) {
  const std::vector<fs::path> files = FilesUnder(fs::path(ZORVEX_FIXTURES_DIR) / "fuzz");
  // Without this check a wrong fixture path would pass with no input run. The seeds test has no
  // such check and passes on an empty folder.
  ASSERT_FALSE(files.empty());
  RunAll(files);
}

TEST_P(FuzzInputs, SeedsRunClean) { RunAll(FilesUnder(ZORVEX_FUZZ_SEEDS_DIR)); }

// The target's name becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, ::testing::ValuesIn(kTargets),
                         [](const auto& target) { return std::string(target.param.name); });

}  // namespace
}  // namespace zorvex::fuzz
