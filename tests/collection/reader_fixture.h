#pragma once
// Set-up shared by the reader and writer tests: a scratch folder for game
// files, a scripted console that answers every pause with Enter, a clean
// input/output result and a released game table after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/scripted_console.h"

namespace zorvex::testing {

class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the bytes into a file of the scratch folder; returns its path.
  std::string Put(std::string_view bytes, const std::string& name = "games.pgn") const;
  // Runs OpenGameFile on the path (on a disk file); the message goes to message.
  bool Open(const std::string& path);
  // The texts of the stored games, in file order.
  static std::vector<std::string> StoredTexts();

  std::filesystem::path folder;
  ScriptedConsole console;
  std::string message;
};

// The contents of a file.
std::string ReadBytes(const std::string& path);
// A file of tests/fixtures/reader.
std::string FixturePath(std::string_view name);

}  // namespace zorvex::testing
