#pragma once
// Cleaning one game for a copy the program can open: its move text loses
// what the replay cannot read, the result is read back as the reader would
// read it from the copy, and the game is kept only if it then replays.
//
// The game comes as the reader collected it before the game-text limit
// applies (an annotated game may be far longer than the program stores); the
// limit applies to the cleaned text.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "pgn/game_reading.h"
#include "pgn/game_view.h"
#include "pgn/replay.h"
#include "text/memory_text_file.h"

namespace zorvex {

// The longest game text the cleaning reads; a longer one is the reader's
// "Too much game text preceding terminator".
inline constexpr std::size_t kCleaningTextLimit = std::size_t{1} << 20;

enum class DropReason : std::uint8_t {
  // A move that cannot be read: the replay's "Bad move: (...)".
  BadMove,
  // A FEN that cannot be played from: 'Bad FEN (...): <reason>'.
  BadPosition,
  // A variant the program does not replay: 'Variant not replayed: <name>'.
  OtherVariant,
  // The cleaned text does not read back as one game: the reader's notice
  // ("Too much game text preceding terminator", "Move 1 not found", "Non-blank
  // text follows last game") or "More than one game".
  ReaderNotice,
};

struct CleanedGame {
  bool kept = false;
  // The text of the cleaned game in the stored form, as the reader will
  // store it when the copy is opened.
  std::string text;
  // Whether the text read back as one game, and where its moves and result
  // lie in it then (GameView).
  bool readBack = false;
  std::int32_t moveOneOffset = 0;
  std::int32_t moveTextLength = 0;
  ResultCode result = kNoResult;
  // Why the game was left out.
  DropReason reason = DropReason::BadMove;
  std::string message;

  // The stored game the text reads back as; readBack must be set.
  GameView View() const { return {text, moveOneOffset, moveTextLength, result}; }
};

// The cleaned text of a game before the reader's normalisation: the part
// before move 1 and the result token as they were, the move text between
// them stripped of annotations. The move number with which a game set up
// with Black to move begins ('23...') stays.
std::string StrippedGameText(const GameView& game);

// Holds the reader and the replay's work areas, from the first game cleaned
// to the last. ErrorReporter must exist while it cleans.
class GameCleaner {
 public:
  GameCleaner();
  GameCleaner(const GameCleaner&) = delete;
  GameCleaner& operator=(const GameCleaner&) = delete;

  // Replays every ply of the cleaned game.
  CleanedGame Clean(const GameView& game);

  // The stored game the reader makes of a single game's text, its text in
  // storedText, or false when the text does not read back as exactly one
  // game (the reason in message).
  bool ReadBackOneGame(std::string_view gameText, std::string& storedText, GameView& game,
                       std::string& message);

 private:
  MemoryTextFile file_;
  GameReading reading_;
  GameReplayer replayer_;
};

}  // namespace zorvex
