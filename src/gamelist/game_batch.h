#pragma once
// Games read from a file for a batch of work: their texts one after another
// in one buffer, and the reader's notices between them, in file order.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "errors/text_file.h"
#include "pgn/collection_reading.h"

namespace zorvex {

struct ReadGames {
  struct Game {
    // As the reader stores the games, from 1.
    std::int64_t number = 0;
    std::size_t offset = 0;  // in texts
    std::size_t length = 0;
    std::int32_t moveOneOffset = 0;
    std::int32_t moveTextLength = 0;
    ResultCode result = kNoResult;
  };
  struct NoticeAt {
    std::size_t beforeGame = 0;  // index in games
    ReaderNotice notice;
  };

  std::string texts;
  std::vector<Game> games;
  std::vector<NoticeAt> notices;

  GameView View(const Game& game) const {
    return {std::string_view(texts).substr(game.offset, game.length), game.moveOneOffset,
            game.moveTextLength, game.result};
  }
  void Clear();

  // Calls notice(ReaderNotice) and game(index) in file order.
  template <class OnNotice, class OnGame>
  void InFileOrder(OnNotice&& notice, OnGame&& game) const {
    std::size_t next = 0;
    for (std::size_t index = 0; index <= games.size(); ++index) {
      for (; next < notices.size() && notices[next].beforeGame == index; ++next) {
        notice(notices[next].notice);
      }
      if (index < games.size()) game(index);
    }
  }
};

// The reading of a file in batches of game text. Its work runs on one thread
// at a time.
class BatchReader {
 public:
  // For `jobs` threads, each with kBatchesPerWorker batches in flight, the
  // characters of game text a batch holds: the most a thread replays at once
  // without waiting, and, with all the threads' batches and what their
  // replay writes, a few tens of MB whatever their number.
  static std::size_t BatchText(int jobs);

  // onlyGame above 0: only that game is kept, and reading ends after it.
  BatchReader(TextFile& file, const ReadingLimits& limits, int jobs, std::int64_t onlyGame = 0);

  // Appends the next games and notices; false once the reading has ended.
  bool Fill(ReadGames& batch);

  std::int64_t GamesStored() const { return reading_.GamesStored(); }
  // The code of a read that failed (the file ended there), or 0.
  int ReadFailure() const { return readFailure_; }

 private:
  CollectionReading reading_;
  const std::size_t batchText_;
  const std::int64_t onlyGame_;
  bool ended_ = false;
  int readFailure_ = 0;
};

}  // namespace zorvex
