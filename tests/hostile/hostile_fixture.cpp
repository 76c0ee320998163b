/*
 * Gives tests on damaged or unusual files a private folder, ways to write and load a file there,
 * and the texts they expect. Load goes through the window's loader and reports a halt as a code,
 * while Open calls the store's reader directly and leaves its text in message.
 */
#include "hostile/hostile_fixture.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <system_error>

#include "collection/game_store.h"
#include "support/halt_capture.h"
#include "support/stored_games.h"
#include "text/text_file.h"
#include "text/text_utils.h"
#include "ui/load_games.h"

namespace zorvex::testing {

void HostileFileTest::SetUp() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Process id and test name keep tests that run in parallel out of each other's folders.
  folder = std::filesystem::temp_directory_path() /
           ("zorvex-hostile-" + std::to_string(::getpid()) + "-" + test->name());
  std::filesystem::create_directories(folder);
}

void HostileFileTest::TearDown() {
  list.games.Clear();
  std::error_code error;
  // A test may have taken permissions away. The folder comes first, since its entries cannot be
  // listed without them; errors go to the code, so cleanup does not throw.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, error);
  }
  std::filesystem::remove_all(folder, error);
}

std::string HostileFileTest::Put(std::string_view bytes, const std::string& name) const {
  const std::filesystem::path path = folder / name;
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

std::optional<int> HostileFileTest::Load(const std::string& path) {
  return HaltCodeOf([&] { ui::LoadGames(path, list, window); });
}

bool HostileFileTest::Open(const std::string& path) {
  DiskTextFile file;
  return OpenGameFile(file, path, list.games, message);
}

std::string HostileFileTest::OnlyMessage() const {
  EXPECT_EQ(window.messages.size(), 1u);
  // A failed EXPECT does not return, and front() on an empty vector is undefined.
  if (window.messages.empty()) return {};
  EXPECT_EQ(window.messages.front().caption, "Error");
  return window.messages.front().text;
}

std::string CouldNotOpen(int code, const std::string& path) {
  return "I/O Result : " + ZeroPad(static_cast<std::int16_t>(code), 3) + " Could not open " + path +
         "\n" + path + ": " + std::strerror(code);
}

// The knights go out and back every four plies, so any length is legal: five plies give "1.Nf3 Nf6
// 2.Ng1 Ng8 3.Nf3". Lines hold at most 80 characters, and the last has no line break.
std::string KnightMoves(int plies) {
  std::string text, line;
  for (int ply = 1; ply <= plies; ++ply) {
    const int move = (ply + 1) / 2;
    std::string word = ply % 2 == 1 ? std::to_string(move) + "." : "";
    word += move % 2 == 1 ? (ply % 2 == 1 ? "Nf3" : "Nf6") : (ply % 2 == 1 ? "Ng1" : "Ng8");
    if (line.size() + 1 + word.size() > 80) {
      text += line + "\r\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return text + line;
}

}  // namespace zorvex::testing
