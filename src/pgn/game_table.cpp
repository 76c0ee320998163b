/*
 * Holds the one game table, a function-local static that both accessors return; Create allocates
 * its record block and Release frees it.
 */
#include "pgn/game_table.h"

namespace zorvex {

void GameTable::Create() {
  records_ = std::make_unique<GameRecord[]>(static_cast<std::size_t>(MaxGames));
  gameCount = 0;
}

void GameTable::Release() {
  records_.reset();
  gameCount = 0;
}

GameTable& StoredGamesForReader() {
  static GameTable table;
  return table;
}

const GameTable& StoredGames() { return StoredGamesForReader(); }

void FreeGameTable() { StoredGamesForReader().Release(); }

}  // namespace zorvex
