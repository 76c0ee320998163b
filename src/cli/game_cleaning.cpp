/*
 * Strips a stored game's moves of annotations, reads the result back through the game reader from
 * memory, and replays what was read. A game is kept only when both steps succeed; otherwise the
 * message holds the reason from the step that failed last.
 */
#include "cli/game_cleaning.h"

#include <algorithm>

#include "cli/annotation_strip.h"
#include "cli/memory_text_file.h"
#include "pgn/game_reading.h"
#include "pgn/replay.h"

namespace zorvex::cli {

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
  // Only the part from movesFrom on changes, so the line breaks before move 1 stay.
  std::replace(text.begin() + static_cast<std::ptrdiff_t>(movesFrom), text.end(), '\r', ' ');
  return text;
}

}  // namespace

std::string StrippedGameText(const GameRecord& game) {
  const std::string_view text = game.text;
  const auto moveOne = static_cast<std::size_t>(game.moveOneOffset);
  const std::string_view moves = game.MoveText();
  std::string stripped(text.substr(0, moveOne));
  stripped += StripAnnotations(moves);
  // With move 1 at offset 40 and 100 characters of moves, the text from 140 on is appended
  // unchanged.
  stripped += text.substr(moveOne + moves.size());
  return stripped;
}

bool ReadBackOneGame(const std::string& gameText, GameRecord& record, std::string& message) {
  MemoryTextFile file(gameText);
  file.OpenForReading("");
  const std::int16_t gameCount = 0;
  GameReading reading(file, gameCount);
  NextGame next;
  if (!reading.ReadNextGame(next)) {
    message = ReadingFault(next.status);
    return false;
  }
  // The record is moved out first, because the second read below reuses next.
  record = std::move(next.record);
  if (next.fileEnded) return true;
  // Only empty lines may follow.
  const bool more = reading.ReadNextGame(next);
  if (!more && next.status == ReadStatus::FileEnded) return true;
  message = ReadingFault(more ? ReadStatus::GameRead : next.status);
  return false;
}

CleanedGame GameCleaner::Clean(const GameRecord& game) {
  CleanedGame cleaned;
  const std::string stripped = StrippedGameText(game);
  // The one-line form is tried only when the text as stripped does not read back; the second
  // attempt then overwrites the first one's message.
  if (!ReadBackOneGame(stripped, cleaned.record, cleaned.message) &&
      !ReadBackOneGame(OnOneLine(stripped, static_cast<std::size_t>(game.moveOneOffset)),
                       cleaned.record, cleaned.message)) {
    return cleaned;
  }
  const GameRecord& record = cleaned.record;
  // The offsets come from the record read back, since stripping changes the length of the moves.
  const ReplayOutcome outcome =
      replayer_.Replay(kMaxReplayPlies, {record.text, record.moveOneOffset, record.moveTextLength});
  cleaned.kept = outcome.ok;
  // This also replaces a message left by a failed first reading.
  cleaned.message = outcome.message;
  return cleaned;
}

}  // namespace zorvex::cli
