#pragma once
// Games read from a file for a batch of work: their texts one after another
// in one buffer, and the reader's notices between them, in file order.
//
// On many threads a whole collection is read in chunks of whole lines that
// end where the reading of games starts afresh (after a line that ends a
// game); the games of a chunk are split out on the thread that replays them,
// and numbered once the chunks before it have been split, so that the
// filling, which one thread at a time does, stays short. Only a stretch of
// text that runs too long to be cut so (a game far past the text limit, a
// run of empty lines) is read game by game by the filling thread. On few
// threads, with a limit on the games, or with one game asked for, the
// filling thread reads every game, which costs less in all.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "collection/collection_reading.h"
#include "text/text_file.h"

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

  // A chunk still to be split: whole lines, each ended by "\n", the first
  // one line firstLine + 1 of the file.
  std::string lines;
  std::int64_t firstLine = 0;
  // The chunk's place among the chunks, from 0; -1 when the games are read
  // and numbered already.
  std::int64_t chunk = -1;

  GameView View(const Game& game) const {
    return {std::string_view(texts).substr(game.offset, game.length), game.moveOneOffset,
            game.moveTextLength, game.result};
  }
  void Clear();
  // Stores a game read, numbered `number`.
  void Add(std::int64_t number, const GameView& game);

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

class ChunkSplitter;

// From this many threads on, a whole collection is read in chunks.
inline constexpr int kChunkedFromWorkers = 4;

// The reading of a file in batches. Fill runs on one thread at a time;
// Prepare on any thread, for each batch once Fill is done with it.
class BatchReader {
 public:
  // For `jobs` threads, with BatchWindow(jobs) batches in flight, the
  // characters of game text a batch holds when a batch takes `heldPerCharacter`
  // bytes for each of them (the text as read and as split, and what its
  // games' processing writes): as much as a thread may work on without
  // waiting, since every batch passes one filling thread, and a few tens of
  // MB in all whatever the number of threads.
  static std::size_t BatchText(int jobs, std::size_t heldPerCharacter);

  // A batch takes about `batchText` characters of game text. onlyGame above
  // 0: only that game is kept, and reading ends after it. `workers` Prepare
  // at the same time at most, each with its own number.
  BatchReader(TextFile& file, const ReadingLimits& limits, int workers, std::size_t batchText,
              std::int64_t onlyGame = 0);
  ~BatchReader();
  BatchReader(const BatchReader&) = delete;
  BatchReader& operator=(const BatchReader&) = delete;

  // Reads the next part of the file into the emptied batch; false once the
  // reading has ended.
  bool Fill(ReadGames& batch);
  // Splits a chunk into its games and notices and numbers them, waiting for
  // the chunks before it to be split.
  void Prepare(ReadGames& batch, int worker);

  // Games stored: every one once every batch is prepared.
  std::int64_t GamesStored() const;
  // The code of a read that failed (the file ended there), or 0.
  int ReadFailure() const { return readFailure_; }

 private:
  // The filling thread's reading game by game.
  bool FillGameByGame(ReadGames& batch);
  // The filling thread's chunks.
  bool FillChunk(ReadGames& batch);
  // Reads one game or notice from the lines held back and the file, which
  // cannot be cut into a chunk before it.
  void ReadHeldBack(ReadGames& batch);
  // Numbers the games and notices of a split chunk, once the chunks before
  // it are counted.
  void Number(ReadGames& batch, std::int64_t stored);

  TextFile& file_;
  const ReadingLimits limits_;
  const std::size_t batchText_;
  const std::int64_t onlyGame_;
  const bool gameByGame_;
  std::unique_ptr<CollectionReading> reading_;  // game by game
  std::vector<std::unique_ptr<ChunkSplitter>> splitters_;
  // Lines read from the file but not yet placed in a chunk, each ended by
  // "\n", and the number of the line before them.
  std::string heldBack_;
  std::int64_t lineNumber_ = 0;
  std::int64_t chunks_ = 0;
  bool ended_ = false;
  int readFailure_ = 0;

  // The numbering of the chunks: the chunks counted so far, one after
  // another, and the games stored in them; the counts of the chunks split
  // after them, and the games stored before each counted chunk not yet
  // numbered.
  mutable std::mutex numbering_;
  std::condition_variable counted_;
  std::int64_t countedChunks_ = 0;
  std::int64_t storedBefore_ = 0;
  std::map<std::int64_t, std::int64_t> counts_;
  std::map<std::int64_t, std::int64_t> bases_;
};

}  // namespace zorvex
