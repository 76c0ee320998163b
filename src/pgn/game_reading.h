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

#include "pgn/game_view.h"
#include "text/text_file.h"

namespace zorvex {

// Characters of a line kept; the rest of a longer line is skipped.
inline constexpr std::size_t kLineCapacity = 65534;

enum class ReadStatus : std::uint8_t {
  GameRead = 0,      // a game was stored
  FileEnded = 1,     // the file ended with nothing left over
  TooMuchText = 2,   // the game grew past the text limit before its terminator
  TrailingText = 3,  // the file ended with non-empty lines but no terminator
  NoMoveOne = 4,     // move 1 was not found in the game
};

// The working storage of one reading of a file: the line just read, the text
// of the game being collected and the count of lines read.
class GameReading {
 public:
  // A game whose text grows past textLimit characters is TooMuchText; the
  // program stores games of at most MaxGameText.
  explicit GameReading(TextFile& file, std::size_t textLimit = MaxGameText);

  // Collects the next game. On GameRead, game shows its text in the
  // reading's buffer until the next call; fileEnded is set when the file is
  // at its end, also with a game read. After TooMuchText and NoMoveOne the
  // next call goes on with the line after the one the fault was noticed at.
  ReadStatus ReadNextGame(GameView& game, bool& fileEnded);

  // Lines read so far, empty ones included.
  std::int64_t LineNumber() const { return lineNumber_; }
  // Counts the lines from 0 again.
  void Restart() { lineNumber_ = 0; }

 private:
  // Reads, counts and blank-normalises the next line, and notes whether it
  // has a dot to close up. True when the file is at its end after it.
  bool ReadNormalizedLine();
  // The line just read, which stands where it is appended.
  std::string_view Line() const { return {text_.get() + textLength_, lineLength_}; }
  // Appends the line and, unless it ends the game, a CR; false when the text
  // would then be longer than the limit.
  bool AppendLine(bool terminator);
  // The finished text: dots closed up, move 1 found, the view filled.
  ReadStatus FinishGame(std::int16_t tokenLength, ResultCode result, GameView& game);

  TextFile& file_;
  const std::size_t textLimit_;
  std::int64_t lineNumber_ = 0;
  const std::string allTokens_;
  std::size_t lineLength_ = 0;
  std::unique_ptr<char[]> text_;
  std::size_t textLength_ = 0;
  // A line of the game holds a "." next to a blank.
  bool dotsToClose_ = false;
};

}  // namespace zorvex
