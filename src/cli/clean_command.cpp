#include <array>
#include <cstdlib>
#include <ostream>

#include "cli/commands.h"
#include "cli/game_cleaning.h"
#include "cli/parsed_command.h"
#include "cli/stored_file.h"
#include "errors/file_replacement.h"
#include "pgn/game_table.h"
#include "pgn/game_writer.h"

namespace zorvex::cli {

namespace {

constexpr std::array<OptionRule, 1> kOptions = {{{"-o", true}}};

// A copy of the file that the program opens: annotations out, and only the
// games that then replay.
class CleanCommand final : public ParsedCommand {
 public:
  explicit CleanCommand(TextFileMaker makeFile) : makeFile_(std::move(makeFile)) {}

  std::string_view Name() const override { return "clean"; }
  std::string_view Synopsis() const override { return "FILE -o OUT.pgn"; }
  std::string_view Summary() const override {
    return "Writes to OUT the games of FILE without comments, variations, annotation glyphs "
           "and resumed move numbers, leaving out each game that still cannot be replayed.";
  }

 protected:
  std::span<const OptionRule> Options() const override { return kOptions; }
  std::size_t Positionals() const override { return 1; }

  int Run(const ParsedArguments& arguments, std::ostream& out, std::ostream& err) override {
    const std::string& input = arguments.positionals[0];
    const std::string output = arguments.ValueOr("-o", "");
    if (output.empty()) return UsageError(err, "-o OUT.pgn is required");
    if (SameFile(input, output)) return UsageError(err, "OUT must not be FILE");
    if (!ReadStoredGames(input, err)) return kStatusFailed;

    TextFileReplacement replacement(output, makeFile_, kWriteGameCheck);
    if (!replacement.Create()) {
      err << "Cannot write to file " << output << '\n';
      return kStatusFailed;
    }
    const int kept = WriteCleanedGames(replacement, err);
    if (!replacement.Finish()) {
      err << "Cannot write to file " << output << '\n';
      return kStatusFailed;
    }
    const int games = StoredGames().gameCount;
    out << "games " << games << ", kept " << kept << ", dropped " << games - kept << '\n';
    return kStatusOk;
  }

 private:
  // Returns the number of games written.
  static int WriteCleanedGames(TextFileReplacement& replacement, std::ostream& err) {
    const auto cleaner = std::make_unique<GameCleaner>();
    const GameTable& table = StoredGames();
    int kept = 0;
    for (std::int16_t number = 1; number <= table.gameCount; ++number) {
      const CleanedGame cleaned = cleaner->Clean(table.Game(number));
      if (!cleaned.kept) {
        err << "game " << number << ": " << cleaned.message << '\n';
        continue;
      }
      WriteGameText(replacement.File(), cleaned.record.text);
      replacement.CheckWritten();
      ++kept;
    }
    return kept;
  }

  TextFileMaker makeFile_;
};

}  // namespace

std::unique_ptr<Command> MakeCleanCommand(TextFileMaker makeFile) {
  return std::make_unique<CleanCommand>(std::move(makeFile));
}

}  // namespace zorvex::cli
