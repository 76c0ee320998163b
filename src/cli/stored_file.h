#pragma once
// Reading a game file into the stored games exactly as the program does:
// the same reader, the same limits, its notices on the console.

#include <ostream>
#include <string>

namespace zorvex::cli {

// Releases the games read before and reads the file. On failure the reader's
// message ("No games to get", "I/O Result : ... Could not open ...") goes to
// err and the answer is false.
bool ReadStoredGames(const std::string& fileName, std::ostream& err);

}  // namespace zorvex::cli
