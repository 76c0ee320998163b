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

bool GameCleaner::ReadBackOneGame(std::string_view gameText, GameRecord& record,
                                  std::string& message) {
  file_.SetText(gameText);
  static_cast<void>(file_.OpenForReading(""));  // a file in memory always opens
  NextGame next;
  if (!reading_.ReadNextGame(next)) {
    message = ReadingFault(next.status);
    return false;
  }
  record = std::move(next.record);
  if (next.fileEnded) return true;
  // Only empty lines may follow.
  const bool more = reading_.ReadNextGame(next);
  if (!more && next.status == ReadStatus::FileEnded) return true;
  message = ReadingFault(more ? ReadStatus::GameRead : next.status);
  return false;
}

CleanedGame GameCleaner::Clean(const GameView& game) {
  CleanedGame cleaned;
  const std::string stripped = StrippedGameText(game);
  if (!ReadBackOneGame(stripped, cleaned.record, cleaned.message) &&
      !ReadBackOneGame(OnOneLine(stripped, static_cast<std::size_t>(game.moveOneOffset)),
                       cleaned.record, cleaned.message)) {
    cleaned.reason = DropReason::ReaderNotice;
    return cleaned;
  }
  const GameRecord& record = cleaned.record;
  const ReplayOutcome outcome =
      replayer_.ReplayEach(kEveryPly, {record.text, record.moveOneOffset, record.moveTextLength},
                           [](std::int16_t, const Position&) {});
  cleaned.kept = outcome.ok;
  cleaned.message = outcome.message;
  if (!outcome.ok &&
      StartsFromSetUp(game.text.substr(0, static_cast<std::size_t>(game.moveOneOffset)))) {
    cleaned.reason = DropReason::SetUpPosition;
  }
  return cleaned;
}

}  // namespace zorvex
