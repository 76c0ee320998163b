#include "collection/game_store.h"

#include <cstring>

#include "collection/collection_file.h"

namespace zorvex {

void GameStore::Add(const GameView& game) {
  // Kept zero-terminated, as routines that read a text as a C string need.
  auto& text = texts_.emplace_back(std::make_unique<char[]>(game.text.size() + 1));
  std::memcpy(text.get(), game.text.data(), game.text.size());
  text[game.text.size()] = '\0';
  games_.push_back(game.In({text.get(), game.text.size()}));
}

void GameStore::Clear() {
  games_.clear();
  texts_.clear();
}

bool StoreGames(TextFile& file, const ReadingLimits& limits, GameStore& store,
                const NoticeSink& onNotice) {
  store.Clear();
  CollectionReading reading(file, limits);
  GameView game;
  ReaderNotice notice;
  for (;;) {
    switch (reading.Next(game, notice)) {
      case CollectionReading::Event::Game:
        store.Add(game);
        break;
      case CollectionReading::Event::Notice:
        if (onNotice) onNotice(notice);
        break;
      case CollectionReading::Event::Ended:
        return store.Count() > 0;
    }
  }
}

bool LoadGameFile(TextFile& file, std::string_view fileName, GameStore& store,
                  const NoticeSink& onNotice, std::string& message) {
  store.Clear();
  if (!OpenForGames(file, fileName, message)) return false;
  const bool stored = StoreGames(file, kWindowReading, store, onNotice);
  const int failure = file.Failure().Code();
  // A read that failed part way ended the file early: the games before it
  // are what the file holds. Compressed data that breaks off is damage the
  // user is told of, and none of it is kept.
  static_cast<void>(file.Close());
  if (IsDecodingFailure(failure)) {
    store.Clear();
    message = DecodingFailureMessage(failure, fileName, false);
    return false;
  }
  if (!stored) {
    message = kNoGamesToGet;
    return false;
  }
  return true;
}

}  // namespace zorvex
