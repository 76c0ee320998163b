#include "cli_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "cli/cli.h"
#include "cli/commands.h"
#include "support/halt_capture.h"

namespace zorvex::cli::testing {

namespace fs = std::filesystem;

CliRun RunInProcess(const CommandList& commands, const std::vector<std::string>& arguments) {
  CliRun run;
  std::ostringstream out, err;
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

ScratchFolder::ScratchFolder() {
  std::random_device random;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  path_ = fs::path(::testing::TempDir()) /
          ("zorvex-cli-" + std::string(test != nullptr ? test->name() : "test") + "-" +
           std::to_string(random()));
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
}

std::vector<std::string> ScratchFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ScratchFolder::ShortGames(int count) const {
  const std::string file = Path("games.pgn");
  std::ofstream games(file, std::ios::binary);
  for (int game = 1; game <= count; ++game) games << "[Event \"" << game << "\"]\n1.e4 e5 *\n";
  return file;
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace zorvex::cli::testing
