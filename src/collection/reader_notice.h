#pragma once
// The reader's notices about a game file, as values: what was noticed, and
// where. The program shows them in its console, each followed by the pause;
// a command line writes the same lines without the pause.

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvex {

struct ReaderNotice {
  enum class Kind : std::uint8_t {
    TooMuchText,   // a game's text passed the limit before its terminator
    NoMoveOne,     // move 1 was not found in a game
    TrailingText,  // the file ended with non-empty lines but no terminator
    GamesExceed,   // the games to be read have been stored, the rest is not read
  };
  Kind kind = Kind::TooMuchText;
  // The line at which it was noticed, counted from 1 with empty lines.
  std::int64_t lineNumber = 0;
  // The games stored before it (for GamesExceed, the most that are read).
  std::int64_t gamesStored = 0;
};

// "Too much game text preceding terminator", "Move 1 not found", "Non-blank
// text follows last game", "Games in file exceed <n>. Balance ignored.".
std::string NoticeText(const ReaderNotice& notice);

// Whether the notice is preceded by the place line.
bool NoticeHasPlace(ReaderNotice::Kind kind);

// "Error in game text at or about Line <n>, Game <stored> or <stored + 1>".
std::string ErrorPlaceText(std::int64_t lineNumber, std::int64_t gamesStored);

// The notice as the console shows it before its pause: the place line (if
// it has one) and the notice, each after an empty line, each ended by "\n".
std::string NoticeLines(const ReaderNotice& notice);

}  // namespace zorvex
