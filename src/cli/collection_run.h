#pragma once
// The one run of check and positions over a collection: open the file (or
// the standard input), replay its games on the threads asked for, tell what
// is found as it comes, and end with the same messages and exit status.

#include <ostream>
#include <string>

#include "cli/progress_line.h"
#include "collection/collection_check.h"

namespace zorvex::cli {

struct CollectionRunOutput {
  // Where the bad games are named.
  std::ostream* badGames = nullptr;
  // The summary line of check: games, plies, bad games and the signature,
  // and the note when the window would read fewer games than the file holds.
  bool summary = false;
  // Makes the writers of the positions' lines, when they are written.
  PositionWriterMaker makeWriter;
  // Whether the progress line is shown on standard error.
  ProgressMode progress = ProgressMode::Auto;
};

// Replays the games of the file; the position lines and the summary go to
// out, the reader's notices and the closing messages to err. Returns the
// exit status: 0 when every game replayed.
int RunCollection(const std::string& fileName, const CheckOptions& options,
                  const CollectionRunOutput& output, std::ostream& out, std::ostream& err);

}  // namespace zorvex::cli
