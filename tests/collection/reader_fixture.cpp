/*
 * Gives each test a scratch folder of its own and reads files from it through the same opening
 * routine for all reader tests.
 */
#include "reader_fixture.h"

#include <fstream>
#include <iterator>
#include <random>

#include "collection/game_store.h"
#include "text/text_file.h"

namespace zorvex::testing {

namespace fs = std::filesystem;

void ReaderTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The random number keeps runs of the same test at the same time out of each other's folder,
  // which TearDown removes whole.
  folder = fs::temp_directory_path() / ("zorvex-reader-" + std::string(info->name()) + "-" +
                                        std::to_string(std::random_device{}()));
  fs::create_directories(folder);
}

void ReaderTest::TearDown() { fs::remove_all(folder); }

std::string ReaderTest::Put(std::string_view bytes, const std::string& name) const {
  const fs::path path = folder / name;
  // Binary mode keeps CR, LF and Ctrl-Z as given. The temporary stream closes at the end of the
  // statement, so the file is complete before its path is returned.
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

bool ReaderTest::Open(const std::string& path) {
  DiskTextFile file;
  return OpenGameFile(file, path, games, message);
}

std::vector<std::string> ReaderTest::StoredTexts() const { return TextsOf(games); }

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string FixturePath(std::string_view name) {
  return std::string(ZORVEX_FIXTURES_DIR) + "/reader/" + std::string(name);
}

}  // namespace zorvex::testing
