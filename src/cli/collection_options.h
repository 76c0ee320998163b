#pragma once
// What the commands that read a whole game file share: the file itself (or
// the standard input, "-"), the threads that replay it, the reader's notices
// on the error stream, and the window's limits on request.

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/progress_line.h"
#include "collection/collection_check.h"
#include "collection/reader_notice.h"
#include "text/text_file.h"

namespace zorvex::cli {

// --jobs N.
inline constexpr OptionRule kJobsOption{"--jobs", true};
// --window: read what the window reads, the first MaxGames games and at most
// kMaxReplayPlies plies of each.
inline constexpr OptionRule kWindowOption{"--window", false};

// The threads to replay on: --jobs, or the processors this process may run
// on. False, with the problem, for a --jobs that is not a number from 1.
bool ReadJobs(const ParsedArguments& arguments, int& jobs, std::string& problem);

// The reading and replay of --window, or of every game and ply without it;
// the threads of --jobs.
bool ReadCheckOptions(const ParsedArguments& arguments, CheckOptions& options,
                      std::string& problem);

// The processors this process may run on, at least 1.
int AvailableProcessors();

// Opens FILE ("-": the standard input) for reading its games one at a time;
// null after the reader's message has gone to err.
std::unique_ptr<TextFile> OpenGamesOrSay(const std::string& fileName, std::ostream& err);

// Closes what OpenGamesOrSay opened; a failure to close a file read to its
// end changes nothing.
void CloseGames(TextFile& file);

// The notice's lines as the reader's console shows them, without the pause.
void WriteNotice(std::ostream& err, const ReaderNotice& notice);

// "<what> <name> failed: <reason> (I/O result <code>)".
void WriteIOFailure(std::ostream& err, std::string_view what, std::string_view name, int code);

// Names a failed write to the file `name` and ends the program with the
// output check, as a failed save does; nothing for a write that succeeded.
void CheckWrittenOrHalt(std::ostream& err, std::string_view name, IOResult written);

// Notes the system's error number when writes to the standard output first
// fail (a full disk, say): the writes may come from any thread, and the
// number is that thread's own.
class OutputWatch {
 public:
  explicit OutputWatch(std::ostream& out) : out_(out) {}
  void AfterWrite();
  // Flushes the output; false, after naming the failure on err, when
  // writing failed.
  bool Done(std::ostream& err);

 private:
  std::ostream& out_;
  int failure_ = 0;
};

// What a run over a collection tells: position lines on out as they are
// made, bad games on the stream given for them, the reader's notices on err.
// Each goes past the progress line, when there is one.
class CollectionOutput final : public CheckListener {
 public:
  CollectionOutput(std::ostream& out, std::ostream& badGames, std::ostream& err,
                   ProgressLine* progress = nullptr)
      : out_(out), badGames_(badGames), err_(err), watch_(out), progress_(progress) {}
  void Notice(const ReaderNotice& notice) override {
    const ProgressLine::Held held(progress_, err_);
    WriteNotice(err_, notice);
  }
  void BadGame(std::int64_t number, std::string_view message) override {
    const ProgressLine::Held held(progress_, badGames_);
    badGames_ << "game " << number << ": " << message << '\n';
    watch_.AfterWrite();
  }
  void PositionLines(std::string_view lines) override {
    const ProgressLine::Held held(progress_, out_);
    out_.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    watch_.AfterWrite();
  }
  OutputWatch& Watch() { return watch_; }

 private:
  std::ostream& out_;
  std::ostream& badGames_;
  std::ostream& err_;
  OutputWatch watch_;
  ProgressLine* const progress_;
};

}  // namespace zorvex::cli
