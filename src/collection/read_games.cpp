/*
 * Empties a batch and appends games to its shared text buffer.
 */
#include "collection/read_games.h"

namespace zorvex {

void ReadGames::Clear() {
  texts.clear();
  games.clear();
  notices.clear();
  chunkText.clear();
  chunk = -1;
  lineCount = 0;
}

void ReadGames::Add(std::int64_t number, const GameView& game) {
  // The offset is the buffer's size before the append below.
  games.push_back({number, texts.size(), game.text.size(), game.moveOneOffset, game.moveTextLength,
                   game.result});
  texts.append(game.text);
}

}  // namespace zorvex
