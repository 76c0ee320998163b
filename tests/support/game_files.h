#pragma once
// The game files the tests read besides their fixtures: the sample collection
// bundled with the program, and the real collections in the folder the build
// setting ZORVEX_SAMPLES_DIR names. A clone of the project alone has no such
// folder: a test that needs it starts with ZORVEX_SKIP_WITHOUT_SAMPLES().

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zorvex::testing {

// samples/openings-and-classics.pgn of the source tree.
std::string BundledSample();

// A file of the real collections.
std::string SamplePath(std::string_view name);
// Whether the folder of the real collections is there.
bool HaveSamples();
// Why a test that needs them is skipped, naming the folder.
std::string SamplesMissing();

}  // namespace zorvex::testing

// Skips the test, with the folder's name, when the real collections are missing.
#define ZORVEX_SKIP_WITHOUT_SAMPLES() \
  if (!::zorvex::testing::HaveSamples()) GTEST_SKIP() << ::zorvex::testing::SamplesMissing()
