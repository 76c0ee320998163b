#include "pgn/game_cleaning.h"

#include <algorithm>

#include "pgn/annotation_strip.h"
#include "pgn/replay.h"

namespace zorvex {

namespace {

const char* ReadingFault(ReadStatus status) {
  switch (status) {
    case ReadStatus::TooMuchText:
      return "Too much game text preceding terminator";
    case ReadStatus::NoMoveOne:
      return "Move 1 not found";
    case ReadStatus::TrailingText:
      return "Non-blank text follows last game";
    case ReadStatus::GameRead:
    case ReadStatus::FileEnded:
      break;
  }
  return "More than one game";
}

// The moves on one line: no line of them can end the game early.
std::string OnOneLine(std::string text, std::size_t movesFrom) {
  std::replace(text.begin() + static_cast<std::ptrdiff_t>(movesFrom), text.end(), '\r', ' ');
  return text;
}

bool LineStartsWith(std::string_view text, std::size_t at, std::string_view tag) {
  if (text.compare(at, tag.size(), tag) != 0) return false;
  const std::size_t after = at + tag.size();
  return after < text.size() && (text[after] == ' ' || text[after] == '"');
}

}  // namespace

std::string StrippedGameText(const GameView& game) {
  const std::string_view text = game.text;
  const auto moveOne = static_cast<std::size_t>(game.moveOneOffset);
  const std::string_view moves = game.MoveText();
  std::string stripped(text.substr(0, moveOne));
  stripped += StripAnnotations(moves);
  stripped += text.substr(moveOne + moves.size());
  return stripped;
}

bool StartsFromSetUp(std::string_view tagSection) {
  for (std::size_t line = 0; line < tagSection.size();) {
    if (LineStartsWith(tagSection, line, "[FEN") || LineStartsWith(tagSection, line, "[SetUp")) {
      return true;
    }
    const std::size_t cr = tagSection.find('\r', line);
    if (cr == std::string_view::npos) break;
    line = cr + 1;
  }
  return false;
}

GameCleaner::GameCleaner() : reading_(file_) {}

bool GameCleaner::ReadBackOneGame(std::string_view gameText, std::string& storedText,
                                  GameView& game, std::string& message) {
  file_.SetText(gameText);
  static_cast<void>(file_.OpenForReading(""));  // a file in memory always opens
  bool fileEnded = false;
  GameView read;
  const ReadStatus status = reading_.ReadNextGame(read, fileEnded);
  if (status != ReadStatus::GameRead) {
    message = ReadingFault(status);
    return false;
  }
  // Copied before the reading goes on in the same buffer.
  storedText = read.text;
  game = read.In(storedText);
  if (fileEnded) return true;
  // Only empty lines may follow.
  GameView next;
  const ReadStatus after = reading_.ReadNextGame(next, fileEnded);
  if (after == ReadStatus::FileEnded) return true;
  message = ReadingFault(after);
  return false;
}

CleanedGame GameCleaner::Clean(const GameView& game) {
  CleanedGame cleaned;
  const std::string stripped = StrippedGameText(game);
  GameView readBack;
  if (!ReadBackOneGame(stripped, cleaned.text, readBack, cleaned.message) &&
      !ReadBackOneGame(OnOneLine(stripped, static_cast<std::size_t>(game.moveOneOffset)),
                       cleaned.text, readBack, cleaned.message)) {
    cleaned.text.clear();
    cleaned.reason = DropReason::ReaderNotice;
    return cleaned;
  }
  const ReplayOutcome outcome =
      replayer_.ReplayEach(kEveryPly, readBack, [](std::int16_t, const Position&) {});
  cleaned.kept = outcome.ok;
  cleaned.message = outcome.message;
  if (!outcome.ok &&
      StartsFromSetUp(game.text.substr(0, static_cast<std::size_t>(game.moveOneOffset)))) {
    cleaned.reason = DropReason::SetUpPosition;
  }
  return cleaned;
}

}  // namespace zorvex
