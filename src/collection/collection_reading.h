#pragma once
// Reading a game file as a stream of events in file order: each stored game
// and each of the reader's notices between them, with the splitting rules of
// game_reading.h. Nothing is kept from one game to the next, so a file of any
// size reads in the same memory.

#include <cstdint>

#include "collection/reader_notice.h"
#include "pgn/game_reading.h"
#include "text/text_file.h"

namespace zorvex {

struct ReadingLimits {
  // Reading stops once this many games are stored, with the GamesExceed
  // notice (0: every game of the file is read).
  std::int64_t maxGames = 0;
  // The longest game text stored (game_reading.h).
  std::size_t textLimit = MaxGameText;
};

// The notice a reading of one game gives instead of the game, for the
// statuses that give one.
bool NoticeOf(ReadStatus status, ReaderNotice::Kind& kind);

class CollectionReading {
 public:
  enum class Event { Game, Notice, Ended };

  CollectionReading(TextFile& file, const ReadingLimits& limits);

  // The next event: a Game fills game (valid until the next call), a Notice
  // fills notice. Ended comes once the file has ended or the games to be read
  // are stored, and again on every later call.
  Event Next(GameView& game, ReaderNotice& notice);

  std::int64_t GamesStored() const { return stored_; }

  // Starts over, for a file opened again from its start (or another file
  // read through the same one).
  void Restart();

 private:
  GameReading reading_;
  const std::int64_t maxGames_;
  std::int64_t stored_ = 0;
  bool fileEnded_ = false;
  bool ended_ = false;
};

}  // namespace zorvex
