#pragma once
// Opening a game file to read its games, the same for every reader of a
// collection: the window, the command line and the cleaning.

#include <string>
#include <string_view>

#include "text/text_file.h"

namespace zorvex {

// The message when a file holds no game that could be stored.
inline constexpr std::string_view kNoGamesToGet = "No games to get";

// Opens the named file for reading its games: true when it is open and holds
// something; otherwise false with the message "I/O Result : <code in 3
// digits> Could not open <name>", followed by a line "<name>: <the system's
// reason>", or "File <name> does not hold any games", and the file is
// closed. The name is used whole to open the file and in the reason's line;
// the first line shows as much of it as keeps that line within 255
// characters.
bool OpenForGames(TextFile& file, std::string_view fileName, std::string& message);

}  // namespace zorvex
