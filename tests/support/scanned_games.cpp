/*
 * Gathers a few tags and the first line of moves of each game in a PGN file with a simple line
 * scanner. PgnExtractCount has an external command write the games it selects to a scratch file,
 * then counts them with the same scanner.
 */
#include "support/scanned_games.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/scratch_folder.h"

namespace zorvex::testing {

namespace {

// Takes the text between the first and last quote, so [White "Ann"] gives Ann. With no quote or
// just one, the result is empty.
std::string TagValue(const std::string& line) {
  const std::size_t open = line.find('"');
  const std::size_t close = line.rfind('"');
  return open == std::string::npos || close <= open ? "" : line.substr(open + 1, close - open - 1);
}

}  // namespace

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::vector<ScannedGame> ScanFile(const std::string& path) {
  std::vector<ScannedGame> games;
  std::ifstream in(path, std::ios::binary);
  bool inMoves = false;
  for (std::string line; std::getline(in, line);) {
    // Binary reading can leave the \r of a CRLF ending, which would keep a blank line from
    // counting as empty below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("[Event ", 0) == 0) {
      games.emplace_back();
      inMoves = false;
    }
    // Lines before the first Event tag belong to no game.
    if (games.empty() || line.empty()) continue;
    ScannedGame& game = games.back();
    if (line.front() == '[') {
      if (line.rfind("[White ", 0) == 0) game.white = TagValue(line);
      if (line.rfind("[Black ", 0) == 0) game.black = TagValue(line);
      if (line.rfind("[ECO ", 0) == 0) game.eco = TagValue(line);
      if (line.rfind("[Result ", 0) == 0) game.result = TagValue(line);
    } else if (!inMoves) {
      // Later move lines are passed over until the next Event tag clears inMoves.
      game.firstMoves = line;
      inMoves = true;
    }
  }
  return games;
}

std::int64_t PgnExtractCount(const std::string& arguments, const std::string& path) {
  ScratchFolder scratch;
  const std::string found = scratch.Path("found.pgn");
  const std::string command = std::string(kPgnExtract) + " -s " + arguments + " -o '" + found +
                              "' '" + path + "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return static_cast<std::int64_t>(ScanFile(found).size());
}

}  // namespace zorvex::testing
