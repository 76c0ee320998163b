/*
 * Gives the commands that work on game files their common handling of options, input files and
 * output failures. The option readers fill in their result or return false with a problem text for
 * the caller to print as a usage error. Failures of reading and writing all go through
 * WriteIOFailure, so they are worded alike.
 */
#include "cli/collection_options.h"

#include <sched.h>

#include <cerrno>
#include <limits>
#include <thread>

#include "collection/collection_file.h"
#include "collection/game_store.h"
#include "pgn/game_writer.h"
#include "program/termination.h"

namespace zorvex::cli {

namespace {

// More threads than this only wait for the reading.
constexpr long kMostJobs = 256;

}  // namespace

int AvailableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // The affinity mask counts only the processors this process may run on, which can be fewer than
  // the machine has. If it cannot be read, the library's count is used, and since that may be 0,
  // at least 1 is returned.
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return count;
  }
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

bool ReadJobs(const ParsedArguments& arguments, int& jobs, std::string& problem) {
  if (!arguments.Has(kJobsOption.name)) {
    jobs = AvailableProcessors();
    return true;
  }
  long value = 0;
  // An empty value, as in "--jobs=", is refused here like any other text that is not a number.
  if (!ReadNumber(arguments.ValueOr(kJobsOption.name, ""), 1, kMostJobs, value)) {
    problem = "--jobs needs a number of threads from 1 to " + std::to_string(kMostJobs) +
              ", not '" + arguments.ValueOr(kJobsOption.name, "") + "'";
    return false;
  }
  jobs = static_cast<int>(value);
  return true;
}

bool ReadCheckOptions(const ParsedArguments& arguments, CheckOptions& options,
                      std::string& problem) {
  // Without the window option both limits keep the defaults of CheckOptions.
  if (arguments.Has(kWindowOption.name)) {
    options.reading.maxGames = MaxGames;
    options.plyLimit = kMaxReplayPlies;
  }
  return ReadJobs(arguments, options.jobs, problem);
}

std::unique_ptr<TextFile> OpenGamesOrSay(const std::string& fileName, std::ostream& err) {
  std::unique_ptr<TextFile> file = InputFileNamed(fileName);
  std::string message;
  // On failure the message has already been written, so a caller given null only has to stop.
  if (OpenForGames(*file, fileName, message)) return file;
  err << message << '\n';
  return nullptr;
}

void CloseGames(TextFile& file) {
  // A read that failed is told from the run's outcome.
  static_cast<void>(file.Close());
}

void WriteNotice(std::ostream& err, const ReaderNotice& notice) { err << NoticeLines(notice); }

void CheckWrittenOrHalt(std::ostream& err, std::string_view name, IOResult written) {
  if (written.Ok()) return;
  WriteIOFailure(err, "Writing to", name, written.Code());
  CheckIOResult(kWriteGameCheck, written.Code());
}

void OutputWatch::AfterWrite() {
  // Only the first failure is kept. Call this straight after the write, before another call can
  // change errno; a stream may fail without setting it, and then a general write fault stands in.
  if (!out_ && failure_ == 0) failure_ = errno != 0 ? errno : kIOWriteFault;
}

bool OutputWatch::Done(std::ostream& err) {
  // Buffered text may fail only when it is flushed, so the verdict has to wait for this.
  out_.flush();
  AfterWrite();
  if (failure_ == 0) return true;
  WriteIOFailure(err, "Writing to", "the standard output", failure_);
  return false;
}

void WriteIOFailure(std::ostream& err, std::string_view what, std::string_view name, int code) {
  // Decoding failures share the code range passed in here but have a message of their own, without
  // an I/O result number.
  if (IsDecodingFailure(code)) {
    err << DecodingFailureMessage(code, name, false) << '\n';
    return;
  }
  err << what << ' ' << name << " failed: " << IOFailureReason(code) << " (I/O result " << code
      << ")\n";
}

}  // namespace zorvex::cli
