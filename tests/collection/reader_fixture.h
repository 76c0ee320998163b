#pragma once
// Set-up shared by the reader and writer tests: a scratch folder for game
// files, a scripted console that answers every pause with Enter, the store
// the window reads a file into and a clean input/output result.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "collection/game_store.h"
#include "support/scripted_console.h"
#include "support/stored_games.h"

namespace zorvex::testing {

class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the bytes into a file of the scratch folder; returns its path.
  std::string Put(std::string_view bytes, const std::string& name = "games.pgn") const;
  // Reads the path into games as the window does (on a disk file), each
  // notice shown in the console with its pause as the window shows it; the
  // message goes to message.
  bool Open(const std::string& path);
  // The texts of the stored games, in file order.
  std::vector<std::string> StoredTexts() const;

  std::filesystem::path folder;
  ScriptedConsole console;
  GameStore games;
  std::string message;
};

// The contents of a file.
std::string ReadBytes(const std::string& path);
// A file of tests/fixtures/reader.
std::string FixturePath(std::string_view name);

}  // namespace zorvex::testing
