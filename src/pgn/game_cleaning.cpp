/*
 * Strips a game's move text of annotations, reads the result back through an in-memory file and
 * replays it to decide whether the game is kept. Clean drives this: StrippedGameText builds the
 * text, ReadBackOneGame accepts it only when it holds exactly one game, and a second attempt joins
 * the move lines if the first fails. The views passed along point into strings owned elsewhere,
 * which must outlive them.
 */
#include "pgn/game_cleaning.h"

#include <algorithm>

#include "pgn/annotation_strip.h"
#include "pgn/game_start.h"
#include "pgn/replay.h"
#include "text/text_utils.h"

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
  // Reached with GameRead when the second read in ReadBackOneGame finds another game.
  return "More than one game";
}

// The moves on one line: no line of them can end the game early.
std::string OnOneLine(std::string text, std::size_t movesFrom) {
  // One character replaces one, so offsets into the text stay valid.
  std::replace(text.begin() + static_cast<std::ptrdiff_t>(movesFrom), text.end(), '\r', ' ');
  return text;
}

// The length of the move number and its dots that begin the moves.
std::size_t LeadingMoveNumber(std::string_view moves) {
  // For '23...Nf6' this gives 5, two digits and three dots; with neither in front it gives 0.
  std::size_t n = 0;
  while (n < moves.size() && IsDigit(moves[n])) ++n;
  while (n < moves.size() && moves[n] == '.') ++n;
  return n;
}

DropReason ReasonOf(ReplayFailure failure) {
  switch (failure) {
    case ReplayFailure::BadPosition:
      return DropReason::BadPosition;
    case ReplayFailure::OtherVariant:
      return DropReason::OtherVariant;
    case ReplayFailure::None:
    case ReplayFailure::BadMove:
      break;
  }
  return DropReason::BadMove;
}

}  // namespace

std::string StrippedGameText(const GameView& game) {
  const std::string_view text = game.text;
  const auto moveOne = static_cast<std::size_t>(game.moveOneOffset);
  const std::string_view moves = game.MoveText();
  // The stripping would take it for a resumed move number.
  const std::size_t kept =
      StartOfGame(text).side == kBlack ? LeadingMoveNumber(moves) : std::size_t{0};
  std::string stripped(text.substr(0, moveOne + kept));
  stripped += StripAnnotations(moves.substr(kept));
  stripped += text.substr(moveOne + moves.size());
  return stripped;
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
  // Moves the view from the reader's buffer onto the copy, so game is usable only while storedText
  // lives unchanged.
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
  // The second attempt runs only when the first fails, and a failure there overwrites the first
  // message. The offset from game still fits, since stripping leaves everything before the moves
  // untouched.
  if (!ReadBackOneGame(stripped, cleaned.text, readBack, cleaned.message) &&
      !ReadBackOneGame(OnOneLine(stripped, static_cast<std::size_t>(game.moveOneOffset)),
                       cleaned.text, readBack, cleaned.message)) {
    // A failed attempt may already have stored a first game here.
    cleaned.text.clear();
    cleaned.reason = DropReason::ReaderNotice;
    return cleaned;
  }
  cleaned.readBack = true;
  cleaned.moveOneOffset = readBack.moveOneOffset;
  cleaned.moveTextLength = readBack.moveTextLength;
  cleaned.result = readBack.result;
  const ReplayOutcome outcome =
      replayer_.ReplayEach(kEveryPly, readBack, [](std::int16_t, const Position&) {});
  cleaned.kept = outcome.ok;
  cleaned.message = outcome.message;
  // A failure of None maps to BadMove too, so the reason means something only when kept is false.
  cleaned.reason = ReasonOf(outcome.failure);
  return cleaned;
}

}  // namespace zorvex
