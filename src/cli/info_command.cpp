#include <algorithm>
#include <limits>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/game_number.h"
#include "cli/parsed_command.h"
#include "cli/stored_file.h"
#include "pgn/game_info.h"
#include "pgn/game_length.h"
#include "text/display_text.h"

namespace zorvex::cli {

namespace {

// Each CR-separated line of the text on a line of its own.
void WriteLines(std::ostream& out, std::string_view text) {
  for (;;) {
    const std::size_t cr = text.find('\r');
    out << text.substr(0, cr) << '\n';
    if (cr == std::string_view::npos) return;
    text.remove_prefix(cr + 1);
  }
}

// The description the window shows when a game is clicked at a ply.
class InfoCommand final : public ParsedCommand {
 public:
  std::string_view Name() const override { return "info"; }
  std::string_view Synopsis() const override { return "FILE GAME PLY"; }
  std::string_view Summary() const override {
    return "Writes the description of game GAME at PLY (0 for the start of the game) as the "
           "window shows it, in UTF-8.";
  }

 protected:
  std::span<const OptionRule> Options() const override { return {}; }
  std::size_t Positionals() const override { return 3; }

  int Run(const ParsedArguments& arguments, std::ostream& out, std::ostream& err) override {
    std::int16_t game = 0;
    if (!ReadGameNumber(arguments.positionals[1], game)) {
      return UsageError(err, "GAME must be a game number from 1");
    }
    long ply = 0;
    constexpr long kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr long kHighest = std::numeric_limits<std::int16_t>::max();
    if (!ReadNumber(arguments.positionals[2], kLowest, kHighest, ply)) {
      return UsageError(err, "PLY must be a whole number");
    }
    GameStore games;
    if (!ReadStoredGames(arguments.positionals[0], games, err)) return kStatusFailed;
    const std::int64_t held = games.Count();
    if (game > held) {
      return UsageError(err, "no game " + std::to_string(game) + ": the file holds " +
                                 std::to_string(held) + (held == 1 ? " game" : " games"));
    }
    const std::string_view gameText = games.Game(game).text;
    const std::int16_t plies = std::max<std::int16_t>(GameLength(gameText), 0);
    if (ply < 0 || ply > plies) {
      return UsageError(err, "PLY " + std::to_string(ply) + " is not within game " +
                                 std::to_string(game) + ", which has plies 0 to " +
                                 std::to_string(plies));
    }
    const std::string text = GameInfoText(gameText, game, static_cast<std::int16_t>(ply));
    WriteLines(out, DisplayUtf8(text));
    return kStatusOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeInfoCommand() { return std::make_unique<InfoCommand>(); }

}  // namespace zorvex::cli
