/*
 * Implements the clean command: games are read from the input, cleaned and written through a
 * TextFileReplacement, which takes the output's place only as the last step. Run goes through
 * fixed stages: check the arguments, create the replacement, clean, check the writing, check the
 * reading, close, replace. A failed read discards the replacement. Dropped games and notices are
 * reported on the error stream while the cleaning runs, sharing it with the progress line.
 */
#include <array>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <vector>

#include "cli/collection_options.h"
#include "cli/commands.h"
#include "cli/parsed_command.h"
#include "cli/selection_options.h"
#include "collection/collection_cleaning.h"
#include "pgn/game_writer.h"
#include "program/termination.h"
#include "text/file_replacement.h"

namespace zorvex::cli {

namespace {

constexpr std::array<OptionRule, 4> kOwnOptions = {
    {{"-o", true}, kJobsOption, kProgressOption, kQuietOption}};
const std::vector<OptionRule> kOptions = WithSelectionOptions(kOwnOptions);

// A copy of the file that the program opens: annotations out, and only the
// games that then replay, every one of the file.
class CleanCommand final : public ParsedCommand {
 public:
  explicit CleanCommand(TextFileMaker makeFile) : makeFile_(std::move(makeFile)) {}

  std::string_view Name() const override { return "clean"; }
  std::string_view Synopsis() const override {
    return "FILE -o OUT.pgn [--jobs N] [--progress | --quiet] [CRITERIA]";
  }
  std::string_view Summary() const override {
    return "Writes to OUT the games of FILE (- for standard input) without comments, "
           "variations, annotation glyphs and resumed move numbers, leaving out each game "
           "that still cannot be replayed. With CRITERIA (see select --help) only the games they "
           "choose, each judged as it is once cleaned.";
  }

 protected:
  std::span<const OptionRule> Options() const override { return kOptions; }
  std::size_t Positionals() const override { return 1; }

  int Run(const ParsedArguments& arguments, std::ostream& out, std::ostream& err) override {
    const std::string& input = arguments.positionals[0];
    // A missing -o and an empty "-o=" both give an empty name here and are refused alike.
    const std::string output = arguments.ValueOr("-o", "");
    int jobs = 1;
    std::string problem;
    if (output.empty()) return UsageError(err, "-o OUT.pgn is required");
    // The standard input has no file name to compare, so it skips this test.
    if (input != kStandardInputName && SameFile(input, output)) {
      return UsageError(err, "OUT must not be FILE");
    }
    if (!ReadJobs(arguments, jobs, problem)) return UsageError(err, problem);
    CommandSelection selection;
    if (!selection.Read(arguments, problem)) return UsageError(err, problem);

    TextFileReplacement replacement(output, makeFile_);
    if (const IOResult created = replacement.Create(); !created.Ok()) {
      WriteIOFailure(err, "Writing to", output, created.Code());
      return kStatusFailed;
    }
    // A good result passes straight through; a failed write is reported and goes on to the halt
    // check instead of returning a status.
    const auto check = [&err, &output](IOResult written) {
      CheckWrittenOrHalt(err, output, written);
    };
    // Held in an optional so that it can be ended before the closing messages. The report's
    // callbacks refer to it, so it must not be reset until CleanCollection has returned.
    std::optional<ProgressLine> progress(std::in_place, ReadProgressMode(arguments));
    const CleaningOutcome outcome = CleanCollection(
        input, replacement.File(), Report(err, *progress), jobs, selection.Choice());
    // The line goes before the closing lines.
    progress.reset();
    // Writing is checked before the reading outcome, so when both failed the write failure is the
    // one acted on.
    check(replacement.CheckWritten(replacement.File().Failure()));
    // These are two separate failures: the input could not be taken up at all, which brings its
    // own message, or a read failed with an I/O code.
    if (!outcome.read || outcome.readFailure != 0) {
      replacement.Discard();
      if (!outcome.read) err << outcome.message << '\n';
      if (outcome.readFailure != 0) WriteIOFailure(err, "Reading", input, outcome.readFailure);
      return kStatusFailed;
    }
    // Closing can bring out a write error of its own, so it is checked before the output is
    // replaced.
    check(replacement.Close());
    if (!replacement.Replace()) {
      err << "Cannot write to file " << output << '\n';
      return kStatusFailed;
    }
    const CleaningCounts& counts = outcome.counts;
    out << "games " << counts.games << ", kept " << counts.kept << ", dropped " << counts.dropped
        << '\n';
    // Dropped games do not change the status: 10 games with 3 dropped still end as done.
    return kStatusOk;
  }

 private:
  static CleaningReport Report(std::ostream& err, ProgressLine& progress) {
    CleaningReport report;
    report.dropped = [&err, &progress](const DroppedGame& game) {
      // Held for as long as the message is being written, so that the progress line and the
      // message do not mix on the same stream.
      const ProgressLine::Held held(&progress, err);
      err << "game " << game.gameNumber << ": " << DroppedGameText(game) << '\n';
    };
    report.notice = [&err, &progress](const ReaderNotice& notice) {
      const ProgressLine::Held held(&progress, err);
      WriteNotice(err, notice);
    };
    report.counts = progress.Counts();
    return report;
  }

  TextFileMaker makeFile_;
};

}  // namespace

std::unique_ptr<Command> MakeCleanCommand(TextFileMaker makeFile) {
  return std::make_unique<CleanCommand>(std::move(makeFile));
}

}  // namespace zorvex::cli
