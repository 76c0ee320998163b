#pragma once
// Set-up shared by the hostile-file tests: a scratch folder of the test's
// own, a console that answers every pause with Enter, a recording window and
// a game list, and the game table and file result released after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "gamelist/game_list.h"
#include "support/fake_windowing.h"
#include "support/scripted_console.h"

namespace zorvex::testing {

class HostileFileTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the bytes into a file of the scratch folder; returns its path.
  std::string Put(std::string_view bytes, const std::string& name = "games.pgn") const;
  // LoadGames on the path; the exit code if it halted.
  std::optional<int> Load(const std::string& path);
  // OpenGameFile on the path, read from disk; the message goes to message.
  bool Open(const std::string& path);
  // The one message box shown, or a failure.
  std::string OnlyMessage() const;

  std::filesystem::path folder;
  ScriptedConsole console;
  FakeWindowing window;
  GameList list;
  std::string message;
};

// "I/O Result : <code> Could not open <path>", the code as the reader shows it.
std::string CouldNotOpen(int code, const std::string& path);

// "<n>.Nf3 Nf6 <n+1>.Ng1 Ng8 ...": a legal game of any number of plies,
// knights out and back, as lines of at most 80 characters.
std::string KnightMoves(int plies);

}  // namespace zorvex::testing
