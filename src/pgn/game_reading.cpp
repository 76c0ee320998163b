/*
 * Cuts a file into games, one per ReadNextGame call. Each line is read straight into the game
 * buffer behind the text collected so far, so appending it only moves the length forward.
 * FinishGame then turns the collected text into a view of that buffer.
 */
#include "pgn/game_reading.h"

#include <string>

#include "pgn/dot_spacing.h"
#include "pgn/game_start.h"
#include "pgn/line_shape.h"
#include "text/text_utils.h"

namespace zorvex {

// Room for one full line and the scan's padding follows the limit, because a line is read before
// AppendLine checks its length.
GameReading::GameReading(TextFile& file, std::size_t textLimit)
    : file_(file),
      textLimit_(textLimit),
      allTokens_(BuildAllTokens()),
      text_(std::make_unique<char[]>(textLimit + kLineCapacity + 1 + kLineScanPadding)) {}

bool GameReading::ReadNormalizedLine() {
  bool atEnd = true;
  char* const line = text_.get() + textLength_;
  const std::size_t length = file_.ReadLine(line, kLineCapacity, atEnd);
  ++lineNumber_;
  LineShape shape = ScanPaddedLine(line, length);
  lineLength_ = length;
  if (!shape.blankNormalized) {
    lineLength_ = NormalizeBlanksInPlace(line, length);
    shape = ScanPaddedLine(line, lineLength_);
  }
  dotsToClose_ = dotsToClose_ || shape.dotNextToBlank;
  return atEnd;
}

bool GameReading::AppendLine(bool terminator) {
  const std::size_t separator = terminator ? 0 : 1;
  if (textLength_ + lineLength_ + separator > textLimit_) return false;
  textLength_ += lineLength_;
  if (!terminator) text_[textLength_++] = '\r';
  return true;
}

ReadStatus GameReading::ReadNextGame(GameView& game, bool& fileEnded) {
  fileEnded = false;
  textLength_ = 0;
  dotsToClose_ = false;
  bool collected = false;  // a non-empty line has been collected
  bool terminator = false;
  bool atEnd = false;
  ResultCode result = kNoResult;
  std::int16_t tokenLength = 0;
  while (!terminator && !atEnd) {
    atEnd = ReadNormalizedLine();
    if (!atEnd && lineLength_ == 0) continue;
    // Tested before AppendLine, which moves textLength_ and with it the place Line() shows.
    terminator = IsTerminatorLine(Line(), allTokens_, result, tokenLength);
    if (!AppendLine(terminator)) return ReadStatus::TooMuchText;
    collected = collected || lineLength_ > 0;
  }
  fileEnded = atEnd;
  if (!terminator) return collected ? ReadStatus::TrailingText : ReadStatus::FileEnded;
  return FinishGame(tokenLength, result, game);
}

ReadStatus GameReading::FinishGame(std::int16_t tokenLength, ResultCode result, GameView& game) {
  // Closing up dots shortens the text, so it comes before any offset is taken.
  if (dotsToClose_) textLength_ = CloseUpDots(text_.get(), textLength_);
  const std::string_view text(text_.get(), textLength_);
  const std::ptrdiff_t moveOne = FindMovesStart(text);
  if (moveOne < 0) return ReadStatus::NoMoveOne;
  game.text = text;
  game.moveOneOffset = static_cast<std::int32_t>(moveOne);
  // For "1.e4 e5 1-0" this is 11 - 0 - 3 - 1 = 7, the length of "1.e4 e5"; a set-up game without
  // moves gives -1.
  game.moveTextLength = static_cast<std::int32_t>(static_cast<std::ptrdiff_t>(textLength_) -
                                                  moveOne - tokenLength - 1);
  game.result = result;
  return ReadStatus::GameRead;
}

}  // namespace zorvex
