#pragma once
// Running zorvex-cli's commands in the test process with captured streams,
// and the files the tests give them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "support/scratch_folder.h"

namespace zorvex::cli::testing {

struct CliRun {
  // The exit status; nothing when the program's code halted instead.
  std::optional<int> status;
  // The exit code the halt carried.
  std::optional<int> haltCode;
  std::string out;
  std::string err;
};

// Runs the program's command table on the arguments.
CliRun RunInProcess(const std::vector<std::string>& arguments);
// The same over a table of the test's.
CliRun RunInProcess(const CommandList& commands, const std::vector<std::string>& arguments);

// A file of tests/fixtures/cli.
std::string Fixture(std::string_view name);
std::string ReadBytes(const std::filesystem::path& path);

using zorvex::testing::ScratchFolder;

// The lines of a text, without their line ends.
std::vector<std::string> Lines(std::string_view text);

}  // namespace zorvex::cli::testing
