#include <cstdio>
#include <ostream>

#include "cli/commands.h"
#include "cli/parsed_command.h"
#include "cli/stored_file.h"
#include "gamelist/collection_check.h"
#include "pgn/replay.h"

namespace zorvex::cli {

namespace {

// Replays every stored game, not only the ones the window lists.
class CheckCommand final : public ParsedCommand {
 public:
  std::string_view Name() const override { return "check"; }
  std::string_view Synopsis() const override { return "FILE"; }
  std::string_view Summary() const override {
    return "Replays every stored game of FILE (up to 255 plies each), names each game that "
           "cannot be replayed and sums up the positions in a signature.";
  }

 protected:
  std::span<const OptionRule> Options() const override { return {}; }
  std::size_t Positionals() const override { return 1; }

  int Run(const ParsedArguments& arguments, std::ostream& out, std::ostream& err) override {
    if (!ReadStoredGames(arguments.positionals[0], err)) return kStatusFailed;
    const CollectionCheck check = CheckStoredGames(kMaxReplayPlies);
    for (const BadGame& bad : check.bad) {
      out << "game " << bad.gameNumber << ": " << bad.message << '\n';
    }
    char signature[17];
    std::snprintf(signature, sizeof signature, "%016llx",
                  static_cast<unsigned long long>(check.signature));
    out << "games " << check.games << ", plies " << check.plies << ", bad " << check.bad.size()
        << ", signature " << signature << '\n';
    return check.bad.empty() ? kStatusOk : kStatusFailed;
  }
};

}  // namespace

std::unique_ptr<Command> MakeCheckCommand() { return std::make_unique<CheckCommand>(); }

}  // namespace zorvex::cli
