#pragma once
// Opening a game file: the file is split into at most MaxGames stored games
// (game_table.h). Faults in the game text are written to the text console,
// each followed by the console pause, at which the user may quit.

#include <cstdint>
#include <string>
#include <string_view>

#include "pgn/game_table.h"
#include "text/text_file.h"

namespace zorvex {

// Reads the named file into the stored games and closes it. On true the table
// holds gameCount >= 1 games. On false gameCount is 0 and message holds one
// of "I/O Result : <code in 3 digits> Could not open <name>", "File <name>
// does not hold any games" (no table is created for these two) or "No games
// to get" (the empty table stays). The name is used whole to open the file;
// a message shows as much of it as keeps the message within 255 characters.
// FreeGameTable must have been called for a previously loaded file.
bool OpenGameFile(TextFile& file, std::string_view fileName, std::string& message);

// The message when a file holds no game that could be stored.
inline constexpr std::string_view kNoGamesToGet = "No games to get";

// The first steps of OpenGameFile alone, for a reading of the games one at a
// time: true when the file is open and holds something; otherwise false with
// the "I/O Result : ..." or "File <name> does not hold any games" message,
// and the file is closed.
bool OpenForGames(TextFile& file, std::string_view fileName, std::string& message);

// Stores the games of the open file as table[0..gameCount), at most maxGames
// of them, reporting faults in the console as it goes. With maxGames stored
// it shows "Games in file exceed <maxGames>. Balance ignored." and leaves the
// rest of the file unread. False when no game could be stored.
bool ReadAllGames(std::int16_t maxGames, TextFile& file, std::int16_t& gameCount,
                  GameRecord* table);

}  // namespace zorvex
