#pragma once
// Choosing the games of a whole collection: every game of the open file is
// read and judged, and each chosen game is handed over in file order with its
// number in the file and its text as the file holds it. The one run behind
// the select command, the criteria of every other command and the window's
// selection.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "collection/collection_reading.h"
#include "collection/reader_notice.h"
#include "collection/run_counts.h"
#include "selection/criteria.h"
#include "text/text_file.h"

namespace zorvex {

struct SelectionRunOptions {
  // Which games are read: every game of the file by default.
  ReadingLimits reading;
  // Threads that read and judge; below 2 everything runs on the calling
  // thread. What is handed over is the same for every number.
  int jobs = 1;
  // The characters of game text read for each batch of work; 0 chooses them
  // from the threads.
  std::size_t batchText = 0;
  // When set, the games judged are counted there as they are handed over.
  RunCounts* counts = nullptr;
};

// Takes what the run finds, in file order, on one thread at a time (not
// always the calling one).
class SelectionListener {
 public:
  virtual ~SelectionListener() = default;
  virtual void Notice(const ReaderNotice&) {}
  // A chosen game: its number among the games the reader stored, and its
  // text, valid during the call.
  virtual void Chosen(std::int64_t number, std::string_view text) = 0;
  // Whether the run should end without reading on (a failed write of what
  // it handed over, say); asked after each part of the file handed over.
  virtual bool Stopped() const { return false; }
};

struct SelectionResult {
  // Games the reader stored: the games judged. When reading ended at
  // --first, the games up to and including the last one chosen.
  std::int64_t gamesStored = 0;
  std::int64_t chosen = 0;
  // The code of a read that failed part way, 0 when none did.
  int readFailure = 0;
  // Whether --first games were chosen: reading ended at the last of them
  // (which may be the file's last game).
  bool endedAtFirst = false;
};

// Reads the games of the open file and hands over those the criteria choose.
// Reading ends early once --first games are chosen (nothing after the last
// of them is handed over), or once the listener has stopped.
// ErrorReporter is set for the run.
SelectionResult SelectGames(TextFile& file, const Criteria& criteria,
                            const SelectionRunOptions& options, SelectionListener& listener);

}  // namespace zorvex
