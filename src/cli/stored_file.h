#pragma once
// Reading a game file into the games the window keeps, exactly as the
// program does: the same reader, the same limits, its notices on the error
// stream.

#include <ostream>
#include <string>

#include "collection/game_store.h"

namespace zorvex::cli {

// Reads the file into the store. On failure the reader's message ("No games
// to get", "I/O Result : ... Could not open ...") goes to err and the answer
// is false.
bool ReadStoredGames(const std::string& fileName, GameStore& store, std::ostream& err);

}  // namespace zorvex::cli
