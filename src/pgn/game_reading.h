#pragma once
// Splitting a game file into games, one game per call: a game is every
// non-empty line up to and including the first line that ends with a result
// token. Lines are blank-normalised, empty ones left out (they still count
// for the line number), and the rest joined by a single CR.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "errors/text_file.h"
#include "pgn/game_table.h"

namespace zorvex {

// Characters of a line kept; the rest of a longer line is skipped.
inline constexpr std::size_t kLineCapacity = 65534;

enum class ReadStatus : std::uint8_t {
  GameRead = 0,      // a game was stored
  FileEnded = 1,     // the file ended with nothing left over
  TooMuchText = 2,   // the game grew past MaxGameText before its terminator
  TrailingText = 3,  // the file ended with non-empty lines but no terminator
  NoMoveOne = 4,     // move 1 was not found in the game
};

// What one call of ReadNextGame gives back.
struct NextGame {
  ReadStatus status = ReadStatus::GameRead;
  // Set when the file is at its end; it may come with a stored game.
  bool fileEnded = false;
  GameRecord record;
};

// The working storage of one reading of a file: the line just read, the text
// of the game being collected, the count of lines read and allTokens.
class GameReading {
 public:
  // gameCount is the reader's count of stored games, shown in error places.
  GameReading(TextFile& file, const std::int16_t& gameCount);

  // Collects the next game. True when next.record holds a game; otherwise
  // next.status tells why not. After TooMuchText and NoMoveOne the next call
  // goes on with the line after the one the fault was noticed at.
  bool ReadNextGame(NextGame& next);

  // "Error in game text at or about Line <n>, Game <count> or <count + 1>",
  // after an empty line.
  void ReportErrorPlace() const;

  // Lines read so far, empty ones included.
  std::int32_t LineNumber() const { return lineNumber_; }

 private:
  // Reads, counts and blank-normalises the next line, and notes whether it
  // has a dot to close up.
  void ReadNormalizedLine();
  std::string_view Line() const { return {line_.get(), lineLength_}; }
  // Appends the line and, unless it ends the game, a CR; false when the text
  // would then be longer than MaxGameText.
  bool AppendLine(bool terminator);
  // The finished text: dots closed up, move 1 found, the record filled.
  bool StoreGame(std::int16_t tokenLength, ResultCode result, NextGame& next);

  TextFile& file_;
  const std::int16_t& gameCount_;
  std::int32_t lineNumber_ = 0;
  const std::string allTokens_;
  std::unique_ptr<char[]> line_;
  std::size_t lineLength_ = 0;
  std::unique_ptr<char[]> text_;
  std::size_t textLength_ = 0;
  // A line of the game holds a "." next to a blank.
  bool dotsToClose_ = false;
};

}  // namespace zorvex
