#include "cli/stored_file.h"

#include "errors/text_file.h"
#include "pgn/game_file_reader.h"
#include "pgn/game_table.h"

namespace zorvex::cli {

bool ReadStoredGames(const std::string& fileName, std::ostream& err) {
  FreeGameTable();
  DiskTextFile file;
  std::string message;
  if (OpenGameFile(file, fileName, message)) return true;
  err << message << '\n';
  return false;
}

}  // namespace zorvex::cli
