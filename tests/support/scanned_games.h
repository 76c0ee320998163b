#pragma once
// Counts made of a game file without the program's reader: a plain scan of
// its tag and move lines, and pgn-extract's searches, against which the
// selection's choices are checked.

#include <cstdint>
#include <string>
#include <vector>

namespace zorvex::testing {

// What a plain scan of the file finds of a game: its tags by name and the
// first line of its moves.
struct ScannedGame {
  std::string white, black, eco, result, firstMoves;
};

// ASCII lower case.
std::string Lower(std::string text);

// The file's games, one per "[Event " line; each tag on a line of its own.
std::vector<ScannedGame> ScanFile(const std::string& path);

inline constexpr const char* kPgnExtract = "/usr/games/pgn-extract";

// The games pgn-extract writes of the file with the arguments (after -s).
std::int64_t PgnExtractCount(const std::string& arguments, const std::string& path);

}  // namespace zorvex::testing

#define ZORVEX_SKIP_WITHOUT_PGN_EXTRACT()             \
  if (!std::ifstream(::zorvex::testing::kPgnExtract)) \
  GTEST_SKIP() << "pgn-extract is not installed (" << ::zorvex::testing::kPgnExtract << ")"
