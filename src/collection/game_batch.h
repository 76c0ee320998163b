#pragma once
// The reading of a file in batches of games (read_games.h) for work on many
// threads.
//
// On many threads a whole collection is read in chunks of the text as the
// file holds it, cut where the reading of games starts afresh (fresh_cut.h):
// the filling, which one thread at a time does, only copies the text and
// looks back from its end for that place. The games of a chunk are split out
// on the thread that works on them, and numbered once the chunks before it
// have been split. Only a stretch of text that runs too long to be cut so (a
// game far past the text limit, a run of empty lines) is read game by game
// by the filling thread. On few threads, with a limit on the games, or with
// one game asked for, the filling thread reads every game, which costs less
// in all.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collection/chunk_numbering.h"
#include "collection/chunk_splitter.h"
#include "collection/collection_reading.h"
#include "collection/held_text_file.h"
#include "collection/read_games.h"
#include "pgn/game_reading.h"
#include "text/text_file.h"

namespace zorvex {

// From this many threads on, a whole collection is read in chunks.
inline constexpr int kChunkedFromWorkers = 4;

// Fill runs on one thread at a time; Prepare on any thread, for each batch
// once Fill is done with it.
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
  // Splits a chunk into its games and notices.
  void Prepare(ReadGames& batch, int worker);
  // Numbers the games and notices of a prepared batch, once: on the thread
  // that hands the batches back in file order at once, elsewhere once the
  // chunks before it are prepared.
  void Number(ReadGames& batch);

  // Games stored: every one once every batch is prepared.
  std::int64_t GamesStored() const;
  // The code of a read that failed (the file ended there), or 0.
  int ReadFailure() const { return readFailure_; }

 private:
  // The filling thread's reading game by game.
  bool FillGameByGame(ReadGames& batch);
  // The filling thread's chunks.
  bool FillChunk(ReadGames& batch);
  // Reads on into text until it holds `least` characters; false once the
  // text has ended.
  bool ReadOn(std::string& text, std::size_t least);
  // Reads one game or notice from the text held back and the file, which
  // cannot be cut into a chunk before it.
  void ReadHeldBack(ReadGames& batch);

  TextFile& file_;
  const ReadingLimits limits_;
  const std::size_t batchText_;
  const std::int64_t onlyGame_;
  const bool gameByGame_;
  const std::string allTokens_;
  std::unique_ptr<CollectionReading> reading_;  // game by game
  // One a worker, made with its first chunk.
  std::vector<std::unique_ptr<ChunkSplitter>> splitters_;
  // Text read from the file but not yet placed in a chunk, from a place where
  // the reading starts afresh; its lines that end before searched_ end no
  // game.
  std::string heldBack_;
  std::size_t searched_ = 0;
  HeldTextFile heldFile_;
  std::unique_ptr<GameReading> heldReading_;
  std::int64_t chunks_ = 0;
  bool ended_ = false;
  int readFailure_ = 0;
  ChunkNumbering numbering_;
};

}  // namespace zorvex
