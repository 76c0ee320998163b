#include "pgn/game_reading.h"

#include <cstring>
#include <string>

#include "errors/console.h"
#include "errors/text_utils.h"
#include "pgn/dot_spacing.h"
#include "pgn/line_shape.h"
#include "pgn/move_one.h"

namespace zorvex {

GameReading::GameReading(TextFile& file, const std::int16_t& gameCount)
    : file_(file),
      gameCount_(gameCount),
      allTokens_(BuildAllTokens()),
      line_(std::make_unique<char[]>(kLineCapacity + 1)),
      text_(std::make_unique<char[]>(MaxGameText + 1)) {}

void GameReading::ReadNormalizedLine() {
  const std::size_t length = file_.ReadLine(line_.get(), kLineCapacity);
  ++lineNumber_;
  LineShape shape = ScanLine(line_.get(), length);
  lineLength_ = length;
  if (!shape.blankNormalized) {
    lineLength_ = NormalizeBlanksInPlace(line_.get(), length);
    shape = ScanLine(line_.get(), lineLength_);
  }
  dotsToClose_ = dotsToClose_ || shape.dotNextToBlank;
}

bool GameReading::AppendLine(bool terminator) {
  const std::size_t separator = terminator ? 0 : 1;
  if (textLength_ + lineLength_ + separator > MaxGameText) return false;
  std::memcpy(text_.get() + textLength_, line_.get(), lineLength_);
  textLength_ += lineLength_;
  if (!terminator) text_[textLength_++] = '\r';
  return true;
}

bool GameReading::ReadNextGame(NextGame& next) {
  next.status = ReadStatus::GameRead;
  next.fileEnded = false;
  textLength_ = 0;
  dotsToClose_ = false;
  bool collected = false;  // a non-empty line has been collected
  bool terminator = false;
  bool atEnd = false;
  ResultCode result = kNoResult;
  std::int16_t tokenLength = 0;
  while (!terminator && !atEnd) {
    ReadNormalizedLine();
    atEnd = file_.AtEnd();
    if (!atEnd && lineLength_ == 0) continue;
    terminator = IsTerminatorLine(Line(), allTokens_, result, tokenLength);
    if (!AppendLine(terminator)) {
      next.status = ReadStatus::TooMuchText;
      return false;
    }
    collected = collected || lineLength_ > 0;
  }
  next.fileEnded = atEnd;
  if (!terminator) {
    next.status = collected ? ReadStatus::TrailingText : ReadStatus::FileEnded;
    return false;
  }
  return StoreGame(tokenLength, result, next);
}

bool GameReading::StoreGame(std::int16_t tokenLength, ResultCode result, NextGame& next) {
  if (dotsToClose_) textLength_ = CloseUpDots(text_.get(), textLength_);
  const std::string_view text(text_.get(), textLength_);
  const std::int16_t moveOne = FindMoveOne(text);
  if (moveOne < 0) {
    next.status = ReadStatus::NoMoveOne;
    return false;
  }
  GameRecord& record = next.record;
  record.text = std::string(text);
  record.moveOneOffset = moveOne;
  record.moveTextLength =
      static_cast<std::int16_t>(static_cast<std::int32_t>(textLength_) - moveOne - tokenLength - 1);
  record.result = result;
  return true;
}

void GameReading::ReportErrorPlace() const {
  Console().WriteLineBreak();
  WriteConsoleLine("Error in game text at or about Line " + std::to_string(lineNumber_) +
                   ", Game " + std::to_string(gameCount_) + " or " +
                   std::to_string(gameCount_ + 1));
}

}  // namespace zorvex
