/*
 * Implements the check command as a thin layer: it turns the parsed arguments into CheckOptions
 * and a game selection, then hands both to RunCollection, whose result is the exit status. Both
 * are read before the run starts, so a bad argument ends as a usage error without any game being
 * replayed.
 */
#include <array>
#include <ostream>
#include <vector>

#include "cli/collection_options.h"
#include "cli/collection_run.h"
#include "cli/commands.h"
#include "cli/parsed_command.h"
#include "cli/selection_options.h"

namespace zorvex::cli {

namespace {

constexpr std::array<OptionRule, 4> kOwnOptions = {
    {kWindowOption, kJobsOption, kProgressOption, kQuietOption}};
// Built once at start-up from a compile-time array, and kept at namespace scope so that the span
// Options returns stays valid.
const std::vector<OptionRule> kOptions = WithSelectionOptions(kOwnOptions);

// Replays every game of the file, every ply of each.
class CheckCommand final : public ParsedCommand {
 public:
  std::string_view Name() const override { return "check"; }
  std::string_view Synopsis() const override {
    return "FILE [--window] [--jobs N] [--progress | --quiet] [CRITERIA]";
  }
  std::string_view Summary() const override {
    return "Replays every game of FILE (- for standard input), every ply of each, names each "
           "game that cannot be replayed and sums up the positions in a signature. With "
           "--window only what the window reads: the first 4000 games, up to 255 plies each.";
  }

 protected:
  std::span<const OptionRule> Options() const override { return kOptions; }
  // Run takes positionals[0] without a check of its own and relies on this count having been
  // enforced by then.
  std::size_t Positionals() const override { return 1; }

  int Run(const ParsedArguments& arguments, std::ostream& out, std::ostream& err) override {
    CheckOptions options;
    std::string problem;
    if (!ReadCheckOptions(arguments, options, problem)) return UsageError(err, problem);
    CommandSelection selection;
    if (!selection.Read(arguments, problem)) return UsageError(err, problem);
    options.choice = selection.Choice();
    // Bad games go to standard output, beside the summary.
    return RunCollection(arguments.positionals[0], options,
                         {&out, true, {}, ReadProgressMode(arguments)}, out, err);
  }
};

}  // namespace

std::unique_ptr<Command> MakeCheckCommand() { return std::make_unique<CheckCommand>(); }

}  // namespace zorvex::cli
