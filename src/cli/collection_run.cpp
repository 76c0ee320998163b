#include "cli/collection_run.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>

#include "cli/collection_options.h"
#include "cli/command.h"
#include "cli/game_number.h"
#include "collection/collection_file.h"
#include "collection/game_store.h"

namespace zorvex::cli {

namespace {

void WriteSummary(std::ostream& out, const CollectionCheck& check) {
  char signature[17];
  std::snprintf(signature, sizeof signature, "%016llx",
                static_cast<unsigned long long>(check.signature));
  out << "games " << check.games << ", plies " << check.plies << ", bad " << check.bad
      << ", signature " << signature << '\n';
}

}  // namespace

int RunCollection(const std::string& fileName, const CheckOptions& options,
                  const CollectionRunOutput& output, std::ostream& out, std::ostream& err) {
  std::optional<ProgressLine> progress(std::in_place, output.progress);
  // An open that waits for a pipe may outlast the first draw: what it says
  // goes out once the line has gone.
  std::ostringstream opening;
  const std::unique_ptr<TextFile> file = OpenGamesOrSay(fileName, opening);
  if (!file) {
    progress.reset();
    err << opening.str();
    return kStatusFailed;
  }
  CollectionOutput lines(out, *output.badGames, err, &*progress);
  CheckOptions counted = options;
  counted.counts = progress->Counts();
  const CollectionCheck check = CheckCollection(*file, counted, lines, output.makeWriter);
  CloseGames(*file);
  // The line goes before the closing lines; nothing writes past it now.
  progress.reset();
  if (output.summary && check.games > 0) WriteSummary(out, check);
  // What was written is flushed, and a failed write named, before any
  // closing message.
  if (!lines.Watch().Done(err)) return kStatusFailed;
  if (check.gamesStored == 0) {
    err << kNoGamesToGet << '\n';
    return kStatusFailed;
  }
  const bool gameThere = options.onlyGame == 0 || check.gamesStored >= options.onlyGame;
  if (options.choice != nullptr && check.games == 0 && gameThere) {
    err << kNoGamesToGet << '\n';
    return kStatusFailed;
  }
  if (options.onlyGame > 0 && check.games == 0) {
    WriteNoSuchGame(err, options.onlyGame, check.gamesStored);
    return kStatusFailed;
  }
  if (output.summary && check.gamesStored > MaxGames && options.reading.maxGames == 0 &&
      options.choice == nullptr) {
    err << "The window reads the first " << MaxGames << " of these " << check.gamesStored
        << " games (check --window replays those alone).\n";
  }
  if (check.readFailure != 0) {
    WriteIOFailure(err, "Reading", fileName, check.readFailure);
    return kStatusFailed;
  }
  return check.bad == 0 ? kStatusOk : kStatusFailed;
}

}  // namespace zorvex::cli
