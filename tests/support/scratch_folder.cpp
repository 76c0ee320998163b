/*
 * Ties a folder on disk to the object's life: the constructor creates it, the other methods work
 * inside it, and the destructor deletes the whole tree.
 */
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace zorvex::testing {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::random_device random;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // A parameterised test's name holds a "/".
  std::string name = test != nullptr ? test->name() : "test";
  // Left in, the slash would make two nested folders, and the destructor would remove only the
  // inner one.
  std::replace(name.begin(), name.end(), '/', '-');
  path_ = fs::path(::testing::TempDir()) / ("zorvex-test-" + name + "-" + std::to_string(random()));
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // With an error_code a failed removal does not throw, which inside a destructor would end the
  // program.
  std::error_code error;
  fs::remove_all(path_, error);
}

std::vector<std::string> ScratchFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no fixed order; sorted names can be compared with a literal list.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ScratchFolder::ShortGames(int count) const {
  const std::string file = Path("games.pgn");
  std::ofstream games(file, std::ios::binary);
  for (int game = 1; game <= count; ++game) games << "[Event \"" << game << "\"]\n1.e4 e5 *\n";
  return file;
}

}  // namespace zorvex::testing
