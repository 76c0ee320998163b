/*
 * Reads a game's text only after checking that a table exists and that the number lies between 1
 * and gameCount.
 */
#include "ui/game_texts.h"

#include "pgn/game_table.h"

namespace zorvex::ui {

std::string_view StoredGameText(std::int16_t gameNumber) {
  const GameTable& table = StoredGames();
  if (!table.Exists() || gameNumber < 1 || gameNumber > table.gameCount) return {};
  return table.Game(gameNumber).text;
}

}  // namespace zorvex::ui
