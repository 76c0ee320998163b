/*
 * Reads game numbers within the store's limit and words the message for a number beyond it.
 */
#include "cli/game_number.h"

#include "cli/arguments.h"
#include "collection/game_store.h"

namespace zorvex::cli {

bool ReadGameNumber(std::string_view text, std::int16_t& gameNumber) {
  long number = 0;
  if (!ReadNumber(text, 1, MaxGames, number)) return false;
  // Reached only after the range check, so a refused text leaves gameNumber untouched.
  gameNumber = static_cast<std::int16_t>(number);
  return true;
}

void WriteNoSuchGame(std::ostream& err, std::int64_t gameNumber, std::int64_t held) {
  err << "No game " << gameNumber << ": the file holds " << held << (held == 1 ? " game" : " games")
      << '\n';
}

}  // namespace zorvex::cli
