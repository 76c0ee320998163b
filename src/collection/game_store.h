#pragma once
// The games the window keeps of its file: the first MaxGames games of the
// collection, read through the collection's reading with the window's
// limits. Game k is game number k everywhere in the window (game list, info
// text, saving).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collection/collection_file.h"
#include "collection/collection_reading.h"
#include "collection/reader_notice.h"
#include "pgn/game_view.h"
#include "text/text_file.h"

namespace zorvex {

// The games the window reads of a file at most.
inline constexpr std::int16_t MaxGames = 4000;
// What the window reads of a file: its first MaxGames games, each of at most
// MaxGameText characters.
inline constexpr ReadingLimits kWindowReading{MaxGames, MaxGameText};

class GameStore {
 public:
  std::int64_t Count() const { return static_cast<std::int64_t>(games_.size()); }
  bool Holds(std::int64_t number) const { return number >= 1 && number <= Count(); }
  // Game number 1..Count(); its text stays until the store is cleared.
  const GameView& Game(std::int64_t number) const {
    return games_[static_cast<std::size_t>(number - 1)];
  }

  // Keeps a copy of the game as the next game number.
  void Add(const GameView& game);
  void Clear();

 private:
  // One block per game, so that no text moves while the store grows.
  std::vector<std::unique_ptr<char[]>> texts_;
  std::vector<GameView> games_;
};

// Takes each of the reader's notices as it is noticed.
using NoticeSink = std::function<void(const ReaderNotice&)>;

// Reads the games of the open file into the emptied store, at most
// limits.maxGames of them (every game for 0), handing each notice to
// onNotice in file order.
// With maxGames stored the GamesExceed notice comes and the rest of the file
// is left unread. False when no game could be stored.
bool StoreGames(TextFile& file, const ReadingLimits& limits, GameStore& store,
                const NoticeSink& onNotice);

// Opens the named file (OpenForGames), stores its games as the window reads
// them and closes it. On false the store is empty and message holds the
// opening's message or "No games to get".
bool LoadGameFile(TextFile& file, std::string_view fileName, GameStore& store,
                  const NoticeSink& onNotice, std::string& message);

}  // namespace zorvex
