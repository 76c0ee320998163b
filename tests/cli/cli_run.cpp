/*
 * Runs a command table against string streams and returns the captured output with either a status
 * or a halt code, and provides small helpers for reading fixtures and splitting output.
 */
#include "cli_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "cli/commands.h"
#include "support/halt_capture.h"

namespace zorvex::cli::testing {

namespace fs = std::filesystem;

CliRun RunInProcess(const CommandList& commands, const std::vector<std::string>& arguments) {
  CliRun run;
  std::ostringstream out, err;
  // The status is assigned inside the lambda, so it stays empty when a halt cuts RunCli short.
  run.haltCode =
      zorvex::testing::HaltCodeOf([&] { run.status = RunCli(commands, arguments, out, err); });
  run.out = out.str();
  run.err = err.str();
  return run;
}

CliRun RunInProcess(const std::vector<std::string>& arguments) {
  return RunInProcess(AllCommands(), arguments);
}

std::string Fixture(std::string_view name) {
  return std::string(ZORVEX_FIXTURES_DIR) + "/cli/" + std::string(name);
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  // A final line end adds no empty line, but blank lines within count: "a\n\nb\n" gives "a", ""
  // and "b".
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace zorvex::cli::testing
