#include <array>
#include <cstdio>
#include <ostream>

#include "cli/collection_options.h"
#include "cli/commands.h"
#include "cli/parsed_command.h"
#include "collection/collection_check.h"
#include "collection/game_file_reader.h"
#include "pgn/game_table.h"

namespace zorvex::cli {

namespace {

constexpr std::array<OptionRule, 2> kOptions = {{kWindowOption, kJobsOption}};

void WriteSummary(std::ostream& out, const CollectionCheck& check) {
  char signature[17];
  std::snprintf(signature, sizeof signature, "%016llx",
                static_cast<unsigned long long>(check.signature));
  out << "games " << check.games << ", plies " << check.plies << ", bad " << check.bad
      << ", signature " << signature << '\n';
}

// Replays every game of the file, every ply of each.
class CheckCommand final : public ParsedCommand {
 public:
  std::string_view Name() const override { return "check"; }
  std::string_view Synopsis() const override { return "FILE [--window] [--jobs N]"; }
  std::string_view Summary() const override {
    return "Replays every game of FILE (- for standard input), every ply of each, names each "
           "game that cannot be replayed and sums up the positions in a signature. With "
           "--window only what the window reads: the first 4000 games, up to 255 plies each.";
  }

 protected:
  std::span<const OptionRule> Options() const override { return kOptions; }
  std::size_t Positionals() const override { return 1; }

  int Run(const ParsedArguments& arguments, std::ostream& out, std::ostream& err) override {
    CheckOptions options;
    std::string problem;
    if (!ReadCheckOptions(arguments, options, problem)) return UsageError(err, problem);
    const std::string& fileName = arguments.positionals[0];
    const std::unique_ptr<TextFile> file = OpenGamesOrSay(fileName, err);
    if (!file) return kStatusFailed;
    CollectionOutput lines(out, out, err);  // bad games on standard output
    const CollectionCheck check = CheckCollection(*file, options, lines);
    CloseGames(*file);
    if (check.games == 0) {
      err << kNoGamesToGet << '\n';
      return kStatusFailed;
    }
    WriteSummary(out, check);
    if (!lines.Watch().Done(err)) return kStatusFailed;
    if (check.gamesStored > MaxGames && options.reading.maxGames == 0) {
      err << "The window reads the first " << MaxGames << " of these " << check.gamesStored
          << " games (check --window replays those alone).\n";
    }
    if (check.readFailure != 0) {
      WriteIOFailure(err, "Reading", fileName, check.readFailure);
      return kStatusFailed;
    }
    return check.bad == 0 ? kStatusOk : kStatusFailed;
  }
};

}  // namespace

std::unique_ptr<Command> MakeCheckCommand() { return std::make_unique<CheckCommand>(); }

}  // namespace zorvex::cli
