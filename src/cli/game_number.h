#pragma once
// A game number given on the command line, against the stored games.

#include <cstdint>
#include <ostream>
#include <string_view>

namespace zorvex::cli {

// Reads a game number 1..MaxGames; false when the text is no such number.
bool ReadGameNumber(std::string_view text, std::int16_t& gameNumber);

// "No game <number>: the file holds <held> games".
void WriteNoSuchGame(std::ostream& err, std::int64_t gameNumber, std::int64_t held);

}  // namespace zorvex::cli
