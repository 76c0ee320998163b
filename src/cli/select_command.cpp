#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/collection_options.h"
#include "cli/commands.h"
#include "cli/parsed_command.h"
#include "cli/progress_line.h"
#include "cli/selection_options.h"
#include "collection/collection_file.h"
#include "pgn/game_writer.h"
#include "selection/game_selection.h"
#include "text/file_replacement.h"

namespace zorvex::cli {

namespace {

constexpr std::array<OptionRule, 4> kOwnOptions = {
    {{"-o", true}, kJobsOption, kProgressOption, kQuietOption}};
const std::vector<OptionRule> kOptions = WithSelectionOptions(kOwnOptions);

// The chosen games' text goes out in pieces of about this size.
constexpr std::size_t kWritePiece = std::size_t{1} << 20;

// Writes each chosen game as the saving of marked games writes a game, to
// the new file or to the standard output; the reader's notices go to err.
class ChosenGamesOutput final : public SelectionListener {
 public:
  // One of file and out. What goes to the terminal clears the progress line
  // first.
  ChosenGamesOutput(TextFile* file, std::ostream* out, std::ostream& err, ProgressLine& progress)
      : file_(file), out_(out), err_(err), progress_(progress) {
    if (out_ != nullptr) watch_.emplace(*out_);
  }

  void Notice(const ReaderNotice& notice) override {
    const ProgressLine::Held held(&progress_, err_);
    WriteNotice(err_, notice);
  }
  void Chosen(std::int64_t, std::string_view text) override {
    if (failed_) return;
    AppendGameText(pending_, text);
    if (pending_.size() >= kWritePiece) WritePending();
  }
  bool Stopped() const override { return failed_; }

  // Writes what is still pending; false once a write failed (the file keeps
  // its failure).
  bool WritePending() {
    if (!failed_ && !pending_.empty()) {
      if (file_ != nullptr) {
        failed_ = !file_->Write(pending_).Ok();
      } else {
        const ProgressLine::Held held(&progress_, *out_);
        out_->write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
        watch_->AfterWrite();
        failed_ = !*out_;
      }
    }
    pending_.clear();
    return !failed_;
  }
  OutputWatch& Watch() { return *watch_; }

 private:
  TextFile* const file_;
  std::ostream* const out_;
  std::ostream& err_;
  ProgressLine& progress_;
  std::optional<OutputWatch> watch_;
  std::string pending_;
  bool failed_ = false;
};

std::string SelectSummary() {
  return "Writes to OUT (- for standard output) each game of FILE (- for standard input) that "
         "CRITERIA choose, as the file holds it (as Save marked writes it), in file order, "
         "and ends with 'chosen N of M games' on standard error. A game is chosen when it "
         "meets every criterion; an option given more than once is met by any of its values.";
}

// A copy of the games a selection chooses, whole and untouched.
class SelectCommand final : public ParsedCommand {
 public:
  explicit SelectCommand(TextFileMaker makeFile)
      : makeFile_(std::move(makeFile)), summary_(SelectSummary()) {}

  std::string_view Name() const override { return "select"; }
  std::string_view Synopsis() const override {
    return "FILE -o OUT.pgn [--jobs N] [--progress | --quiet] [CRITERIA]";
  }
  std::string_view Summary() const override { return summary_; }

 protected:
  std::span<const OptionRule> Options() const override { return kOptions; }
  std::size_t Positionals() const override { return 1; }
  std::string HelpDetails() const override {
    return "CRITERIA:\n" + SelectionOptionsHelp() +
           "With --first, reading ends at the last game chosen, and M counts the games up to "
           "it.\n";
  }

  int Run(const ParsedArguments& arguments, std::ostream& out, std::ostream& err) override {
    const std::string& input = arguments.positionals[0];
    const std::string output = arguments.ValueOr("-o", "");
    // "-" is the standard output, as it is the standard input for FILE.
    const bool toStandardOutput = output == "-";
    SelectionRunOptions options;
    Criteria criteria;
    std::string problem;
    if (output.empty()) return UsageError(err, "-o OUT.pgn is required");
    if (!toStandardOutput && input != kStandardInputName && SameFile(input, output)) {
      return UsageError(err, "OUT must not be FILE");
    }
    if (!ReadJobs(arguments, options.jobs, problem)) return UsageError(err, problem);
    if (!ReadCriteria(arguments, criteria, problem)) return UsageError(err, problem);

    if (toStandardOutput) {
      // Made before the input is opened, which it watches.
      std::optional<ProgressLine> progress(std::in_place, ReadProgressMode(arguments));
      options.counts = progress->Counts();
      const std::unique_ptr<TextFile> file = OpenGamesOrSay(input, err);
      if (!file) return kStatusFailed;
      ChosenGamesOutput chosen(nullptr, &out, err, *progress);
      const SelectionResult result = SelectGames(*file, criteria, options, chosen);
      CloseGames(*file);
      const bool written = chosen.WritePending();
      // The line goes before the closing lines.
      progress.reset();
      if (!chosen.Watch().Done(err) || !written) return kStatusFailed;
      return Summarize(result, input, err);
    }

    TextFileReplacement replacement(output, makeFile_);
    if (const IOResult created = replacement.Create(); !created.Ok()) {
      WriteIOFailure(err, "Writing to", output, created.Code());
      return kStatusFailed;
    }
    // Opened once the new file is there, as the opening of the standard
    // input may wait for its first games.
    std::optional<ProgressLine> progress(std::in_place, ReadProgressMode(arguments));
    options.counts = progress->Counts();
    const std::unique_ptr<TextFile> file = OpenGamesOrSay(input, err);
    if (!file) {
      progress.reset();
      replacement.Discard();
      return kStatusFailed;
    }
    ChosenGamesOutput chosen(&replacement.File(), nullptr, err, *progress);
    const SelectionResult result = SelectGames(*file, criteria, options, chosen);
    CloseGames(*file);
    static_cast<void>(chosen.WritePending());
    progress.reset();
    CheckWrittenOrHalt(err, output, replacement.CheckWritten(replacement.File().Failure()));
    if (result.chosen == 0 || result.readFailure != 0) {
      replacement.Discard();
      return Summarize(result, input, err);
    }
    CheckWrittenOrHalt(err, output, replacement.Close());
    if (!replacement.Replace()) {
      err << "Cannot write to file " << output << '\n';
      return kStatusFailed;
    }
    return Summarize(result, input, err);
  }

 private:
  // The closing message and the exit status of a run whose output is
  // complete.
  static int Summarize(const SelectionResult& result, const std::string& input, std::ostream& err) {
    if (result.chosen == 0) {
      err << kNoGamesToGet << '\n';
      return kStatusFailed;
    }
    if (result.readFailure != 0) {
      WriteIOFailure(err, "Reading", input, result.readFailure);
      return kStatusFailed;
    }
    err << "chosen " << result.chosen << " of " << result.gamesStored << " games\n";
    return kStatusOk;
  }

  TextFileMaker makeFile_;
  const std::string summary_;
};

}  // namespace

std::unique_ptr<Command> MakeSelectCommand(TextFileMaker makeFile) {
  return std::make_unique<SelectCommand>(std::move(makeFile));
}

}  // namespace zorvex::cli
