#include "cli/stored_file.h"

#include "collection/game_file_reader.h"
#include "pgn/game_table.h"
#include "text/text_file.h"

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
