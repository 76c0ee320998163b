// The sample collection installed with the program: every game replays, the
// collection is large enough to show bands and small enough for the grid, and
// the file stays in the export form a hand edit could break.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "collection/collection_check.h"
#include "collection/game_store.h"
#include "support/game_files.h"
#include "support/scripted_console.h"
#include "support/stored_games.h"
#include "text/text_file.h"

namespace zorvex {
namespace {

constexpr int kFewestGames = 100;
constexpr int kMostGames = 300;

TEST(BundledSample, EveryGameReplays) {
  testing::ScriptedConsole console;
  DiskTextFile file;
  std::string message;
  GameStore games;
  ASSERT_TRUE(testing::OpenGameFile(file, testing::BundledSample(), games, message)) << message;
  EXPECT_EQ(console.Transcript(), "") << "the reader noticed faults in the game text";

  // Every ply of every game replays.
  struct BadGames final : CheckListener {
    void BadGame(std::int64_t number, std::string_view bad) override {
      ADD_FAILURE() << "game " << number << ": " << bad;
    }
  } listener;
  ASSERT_TRUE(OpenForGames(file, testing::BundledSample(), message)) << message;
  const CollectionCheck check = CheckCollection(file, CheckOptions{}, listener);
  EXPECT_TRUE(file.Close().Ok());
  EXPECT_GE(check.games, kFewestGames);
  EXPECT_LE(check.games, kMostGames);
}

std::vector<std::string> SampleLines() {
  std::ifstream in(testing::BundledSample(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  std::istringstream stream(bytes);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::string LastWord(const std::string& line) { return line.substr(line.rfind(' ') + 1); }

// The standard tag roster in its order, LF line ends, plain ASCII, moves
// wrapped within 80 columns, and a Result tag that agrees with the token that
// ends the game.
TEST(BundledSample, IsInExportForm) {
  static const char* const kRoster[] = {"Event", "Site",  "Date",  "Round",
                                        "White", "Black", "Result"};
  const std::vector<std::string> lines = SampleLines();
  ASSERT_FALSE(lines.empty());
  int games = 0;
  std::string resultTag;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_LE(line.size(), 80u);
    for (const char c : line) {
      EXPECT_TRUE(c >= ' ' && c <= '~')
          << "byte " << static_cast<int>(static_cast<unsigned char>(c));
    }
    if (line.rfind("[Event ", 0) == 0) {
      ++games;
      for (std::size_t k = 0; k < std::size(kRoster); ++k) {
        ASSERT_LT(i + k, lines.size());
        EXPECT_EQ(lines[i + k].rfind(std::string("[") + kRoster[k] + " \"", 0), 0u) << lines[i + k];
      }
    }
    if (line.rfind("[Result \"", 0) == 0) resultTag = line.substr(9, line.size() - 11);
    const bool endsGame =
        !line.empty() && line[0] != '[' && (i + 1 == lines.size() || lines[i + 1].empty());
    if (endsGame) {
      EXPECT_EQ(LastWord(line), resultTag);
    }
  }
  EXPECT_GE(games, kFewestGames);
}

}  // namespace
}  // namespace zorvex
