/*
 * Opens the named input and has LoadGameFile fill the store, writing each notice through a
 * callback and the message only when loading fails.
 */
#include "cli/stored_file.h"

#include <memory>

#include "cli/collection_options.h"
#include "text/text_file.h"

namespace zorvex::cli {

bool ReadStoredGames(const std::string& fileName, GameStore& store, std::ostream& err) {
  const std::unique_ptr<DiskTextFile> file = InputFileNamed(fileName);
  std::string message;
  const auto tell = [&err](const ReaderNotice& notice) { WriteNotice(err, notice); };
  if (LoadGameFile(*file, fileName, store, tell, message)) return true;
  err << message << '\n';
  return false;
}

}  // namespace zorvex::cli
