#pragma once
// Replaying every game of a game file, streamed and on as many threads as
// asked, to find the games that cannot be replayed and to sum up the file's
// positions in one signature: a 64-bit FNV-1a hash over the colour and then
// the key of every replayed position in file order (each as 4 little-endian
// bytes). The positions a bad game reached before its failing ply count too.
// What is found is handed over in file order, and is the same whatever the
// number of threads.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "chess/board_snapshot.h"
#include "collection/collection_reading.h"
#include "collection/game_choice.h"
#include "collection/run_counts.h"
#include "colours/position_colour.h"
#include "pgn/replay.h"
#include "text/text_file.h"

namespace zorvex {

struct CheckOptions {
  // Which games are read: every game, or as many as the window reads.
  ReadingLimits reading;
  // The plies replayed of each game.
  std::int16_t plyLimit = kEveryPly;
  // When above 0, only this game (numbered as the reader stores the games)
  // is replayed, and reading stops after it.
  std::int64_t onlyGame = 0;
  // When set, only the games it chooses are counted in games, plies, bad and
  // the signature, named as bad games and written as positions (each with its
  // number in the file), and reading ends once it is done; it must outlive
  // the run. A game that it judges not to meet its criteria is not replayed.
  GameChoice* choice = nullptr;
  // Threads that replay; below 2 everything runs on the calling thread.
  int jobs = 1;
  // The characters of game text read for each batch of work; 0 chooses them
  // from the threads and what the check keeps of each position.
  std::size_t batchText = 0;
  // Whether the positions are summed up in the signature; a run that shows
  // none leaves it 0 and saves the one thread's fold of every position.
  bool signature = true;
  // When set, the games and plies handed over are counted there as they go.
  RunCounts* counts = nullptr;
};

// Takes what the check finds, in file order, on one thread at a time (not
// always the calling one).
class CheckListener {
 public:
  virtual ~CheckListener() = default;
  virtual void Notice(const ReaderNotice&) {}
  // message is the replay's "Bad move: (...)".
  virtual void BadGame(std::int64_t, std::string_view) {}
  // The text a PositionWriter made for the positions of some games, in order.
  virtual void PositionLines(std::string_view) {}
};

// One replayed position, as a PositionWriter gets it.
struct ReplayedPosition {
  std::int64_t gameNumber = 0;
  std::int16_t ply = 0;
  const BoardSnapshot& board;
  // The squares (bit i for square index i) that may differ from the board of
  // the writer's call before; every square on its first call.
  std::uint64_t changed = 0;
  PositionColour colour = 0;
  std::int32_t key = 0;
};

// Writes the text of replayed positions. Each replaying thread has a writer
// of its own, which may keep what it needs from one position to the next.
class PositionWriter {
 public:
  virtual ~PositionWriter() = default;
  // Appends the text of one replayed position to out.
  virtual void Write(std::string& out, const ReplayedPosition& position) = 0;
};

// Makes a writer for a replaying thread.
using PositionWriterMaker = std::function<std::unique_ptr<PositionWriter>()>;

struct CollectionCheck {
  // Games the reader stored (up to and including the only game when one is
  // asked for; up to and including the last game chosen when the choice
  // ended the reading).
  std::int64_t gamesStored = 0;
  // Games replayed and counted: those the choice chose, or all stored.
  std::int64_t games = 0;
  std::int64_t plies = 0;
  std::int64_t bad = 0;
  std::uint64_t signature = 0;
  // The code of a read that failed part way, 0 when none did: the file ended
  // there.
  int readFailure = 0;
};

// Reads the games of the open file and replays them. ErrorReporter is set
// for the run.
CollectionCheck CheckCollection(TextFile& file, const CheckOptions& options,
                                CheckListener& listener,
                                const PositionWriterMaker& makeWriter = {});

// The signature folding, exposed for tests: FNV-1a over 4 little-endian bytes.
std::uint64_t Fnv1aAdd(std::uint64_t hash, std::uint32_t value);
inline constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ULL;

}  // namespace zorvex
