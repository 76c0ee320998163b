/*
 * Turns the paths compiled in as macros into strings for the tests, and looks on disk for the
 * samples folder.
 */
#include "support/game_files.h"

#include <filesystem>

namespace zorvex::testing {

std::string BundledSample() { return ZORVEX_BUNDLED_SAMPLE; }

std::string SamplePath(std::string_view name) {
  return std::string(ZORVEX_SAMPLES_DIR) + "/" + std::string(name);
}

bool HaveSamples() {
  // With an error code passed in, a failed lookup answers false instead of throwing.
  std::error_code error;
  return std::filesystem::is_directory(ZORVEX_SAMPLES_DIR, error);
}

std::string SamplesMissing() {
  return "needs the real game collections, and " ZORVEX_SAMPLES_DIR
         " is not a folder (point the CMake setting ZORVEX_SAMPLES_DIR at them)";
}

}  // namespace zorvex::testing
