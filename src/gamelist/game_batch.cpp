/*
 * Cuts the reading of a game file into batches bounded by text size. Fill pulls events from the
 * reader and appends to the caller's batch without clearing it; each notice records how many of
 * the batch's games precede it, so file order can be rebuilt.
 */
#include "gamelist/game_batch.h"

#include <algorithm>

#include "errors/io_result.h"

namespace zorvex {

void ReadGames::Clear() {
  texts.clear();
  games.clear();
  notices.clear();
}

std::size_t BatchReader::BatchText(int jobs) {
  constexpr std::size_t kMost = std::size_t{32} << 10;
  constexpr std::size_t kLeast = std::size_t{8} << 10;
  constexpr std::size_t kInFlight = std::size_t{1} << 20;
  // For 64 jobs this gives 16 KiB; up to 32 jobs stay at the 32 KiB cap.
  return std::clamp(kInFlight / static_cast<std::size_t>(std::max(jobs, 1)), kLeast, kMost);
}

BatchReader::BatchReader(TextFile& file, const ReadingLimits& limits, int jobs,
                         std::int64_t onlyGame)
    : reading_(file, limits), batchText_(BatchText(jobs)), onlyGame_(onlyGame) {}

bool BatchReader::Fill(ReadGames& batch) {
  GameView game;
  ReaderNotice notice;
  // The size is tested before each event, so the last game may overshoot it.
  while (!ended_ && batch.texts.size() < batchText_) {
    switch (reading_.Next(game, notice)) {
      case CollectionReading::Event::Game: {
        const std::int64_t number = reading_.GamesStored();
        if (onlyGame_ > 0 && number != onlyGame_) break;
        batch.games.push_back({number, batch.texts.size(), game.text.size(), game.moveOneOffset,
                               game.moveTextLength, game.result});
        batch.texts.append(game.text);
        // Stored numbers start at 1, so an onlyGame_ of 0 never ends the reading here.
        ended_ = number == onlyGame_;
        break;
      }
      case CollectionReading::Event::Notice:
        batch.notices.push_back({batch.games.size(), notice});
        break;
      case CollectionReading::Event::Ended:
        ended_ = true;
        break;
    }
  }
  // The file layer's result of this thread: a read that failed ended the
  // file, and its code must not stay pending.
  if (const int code = TakeIOResult(); code != 0 && readFailure_ == 0) readFailure_ = code;
  return !ended_;
}

}  // namespace zorvex
