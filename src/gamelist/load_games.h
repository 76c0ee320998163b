#pragma once
// Loading a file into the game list: every listed game is replayed and each
// of its kept positions classified before anything is shown.

#include <string>

#include "gamelist/game_list.h"
#include "gamelist/list_window.h"

namespace zorvex {

// Releases the previous file's games, reads the file and fills rows 1..count
// (the first 380 games, in file order) with their colours and keys, then
// derives the grid measures from toPly. A countdown is drawn at (100, 100)
// while the games are processed. A file that cannot be loaded, or a move that
// cannot be replayed, is shown in a message box captioned "Error", after which
// the program halts with 999.
void LoadGames(const std::string& fileName, GameList& list, ListWindow& window);

// How a failed load ends the program: the text in a message box captioned
// "Error", then the halt with 999.
[[noreturn]] void EndWithLoadError(ListWindow& window, const std::string& text);

}  // namespace zorvex
