#include <array>
#include <cstdlib>
#include <ostream>

#include "cli/collection_options.h"
#include "cli/commands.h"
#include "cli/parsed_command.h"
#include "errors/file_replacement.h"
#include "errors/io_result.h"
#include "gamelist/collection_cleaning.h"
#include "gamelist/marking.h"
#include "pgn/game_writer.h"

namespace zorvex::cli {

namespace {

constexpr std::array<OptionRule, 2> kOptions = {{{"-o", true}, kJobsOption}};

// A copy of the file that the program opens: annotations out, and only the
// games that then replay, every one of the file.
class CleanCommand final : public ParsedCommand {
 public:
  explicit CleanCommand(TextFileMaker makeFile) : makeFile_(std::move(makeFile)) {}

  std::string_view Name() const override { return "clean"; }
  std::string_view Synopsis() const override { return "FILE -o OUT.pgn [--jobs N]"; }
  std::string_view Summary() const override {
    return "Writes to OUT the games of FILE (- for standard input) without comments, "
           "variations, annotation glyphs and resumed move numbers, leaving out each game "
           "that still cannot be replayed.";
  }

 protected:
  std::span<const OptionRule> Options() const override { return kOptions; }
  std::size_t Positionals() const override { return 1; }

  int Run(const ParsedArguments& arguments, std::ostream& out, std::ostream& err) override {
    const std::string& input = arguments.positionals[0];
    const std::string output = arguments.ValueOr("-o", "");
    int jobs = 1;
    std::string problem;
    if (output.empty()) return UsageError(err, "-o OUT.pgn is required");
    if (input != kStandardInputName && SameFile(input, output)) {
      return UsageError(err, "OUT must not be FILE");
    }
    if (!ReadJobs(arguments, jobs, problem)) return UsageError(err, problem);

    const std::string temporary = TemporaryNameBeside(output);
    const std::unique_ptr<TextFile> file =
        makeFile_ ? makeFile_() : std::make_unique<DiskTextFile>();
    file->CreateForWriting(temporary);
    if (const int code = TakeIOResult(); code != 0) {
      WriteIOFailure(err, "Writing to", output, code);
      return kStatusFailed;
    }
    const CleaningOutcome outcome = CleanCollection(input, *file, Report(err), jobs);
    if (IOFailurePending()) FailedWrite(*file, temporary, output, err);
    file->Close();
    if (IOFailurePending()) FailedWrite(*file, temporary, output, err);
    if (!outcome.read || outcome.readFailure != 0) {
      DiscardFile(temporary);
      if (!outcome.read) err << outcome.message << '\n';
      if (outcome.readFailure != 0) WriteIOFailure(err, "Reading", input, outcome.readFailure);
      return kStatusFailed;
    }
    if (!MoveIntoPlace(temporary, output)) {
      err << "Cannot write to file " << output << '\n';
      return kStatusFailed;
    }
    const CleaningCounts& counts = outcome.counts;
    out << "games " << counts.games << ", kept " << counts.kept << ", dropped " << counts.dropped
        << '\n';
    return kStatusOk;
  }

 private:
  static CleaningReport Report(std::ostream& err) {
    CleaningReport report;
    report.dropped = [&err](const DroppedGame& game) {
      err << "game " << game.gameNumber << ": " << DroppedGameText(game) << '\n';
    };
    report.notice = [&err](const ReaderNotice& notice) { WriteNotice(err, notice); };
    return report;
  }

  // Names the system's reason, then abandons the new file as a failed save
  // does: the output check reports the failure and the program ends.
  [[noreturn]] static void FailedWrite(TextFile& file, const std::string& temporary,
                                       const std::string& output, std::ostream& err) {
    const int code = TakeIOResult();
    WriteIOFailure(err, "Writing to", output, code);
    RecordIOFailure(code);
    AbandonReplacement(file, temporary, kWriteGameCheck);
  }

  TextFileMaker makeFile_;
};

}  // namespace

std::unique_ptr<Command> MakeCleanCommand(TextFileMaker makeFile) {
  return std::make_unique<CleanCommand>(std::move(makeFile));
}

}  // namespace zorvex::cli
