#pragma once
// Cleaning one stored game for a copy the program can open: its move text
// loses what the replay cannot read, the result is read back as the reader
// would read it from the copy, and the game is kept only if it then replays.

#include <memory>
#include <string>
#include <vector>

#include "errors/error_report.h"
#include "pgn/game_table.h"
#include "pgn/replay.h"

namespace zorvex::cli {

struct CleanedGame {
  bool kept = false;
  // The cleaned game in the stored form, as the reader will store it when
  // the copy is opened.
  GameRecord record;
  // Why the game was left out: the replay's "Bad move: (...)" message, or the
  // reader's own notice.
  std::string message;
};

// The cleaned text of a stored game before the reader's normalisation: the
// part before move 1 and the result token as they were, the move text between
// them stripped of annotations.
std::string StrippedGameText(const GameRecord& game);

// The stored game the reader makes of a single game's text, or false when the
// text does not read back as exactly one game (the reason in message).
bool ReadBackOneGame(const std::string& gameText, GameRecord& record, std::string& message);

// Holds the replay's work areas, from the first game cleaned to the last.
class GameCleaner {
 public:
  GameCleaner() = default;
  GameCleaner(const GameCleaner&) = delete;
  GameCleaner& operator=(const GameCleaner&) = delete;

  // Replays as many plies as the program ever does.
  CleanedGame Clean(const GameRecord& game);

 private:
  ErrorReporterScope reporter_;
  GameReplayer replayer_;
};

}  // namespace zorvex::cli
