#include <array>
#include <cstdio>
#include <ostream>

#include "cli/commands.h"
#include "cli/game_number.h"
#include "cli/parsed_command.h"
#include "cli/placement_text.h"
#include "cli/stored_file.h"
#include "gamelist/collection_check.h"
#include "pgn/replay.h"

namespace zorvex::cli {

namespace {

constexpr std::array<OptionRule, 1> kOptions = {{{"--game", true}}};

void WritePosition(std::ostream& out, std::int16_t game, std::int16_t ply,
                   const BoardSnapshot& board, PositionColour colour, std::int32_t key) {
  char numbers[48];
  const int length = std::snprintf(numbers, sizeof numbers, "\t0x%08X\t%d\n",
                                   static_cast<unsigned>(colour), static_cast<int>(key));
  out << game << '\t' << ply << '\t' << PlacementText(board);
  out.write(numbers, length);
}

// One line per replayed ply: game, ply, placement, colour, key.
class PositionsCommand final : public ParsedCommand {
 public:
  std::string_view Name() const override { return "positions"; }
  std::string_view Synopsis() const override { return "FILE [--game N]"; }
  std::string_view Summary() const override {
    return "Writes every replayed position of FILE (or of game N): game, ply, piece "
           "placement, colour and position key, tab-separated.";
  }

 protected:
  std::span<const OptionRule> Options() const override { return kOptions; }
  std::size_t Positionals() const override { return 1; }

  int Run(const ParsedArguments& arguments, std::ostream& out, std::ostream& err) override {
    std::int16_t game = 0;
    if (arguments.Has("--game") && !ReadGameNumber(arguments.ValueOr("--game", ""), game)) {
      return UsageError(err, "--game needs a game number from 1");
    }
    if (!ReadStoredGames(arguments.positionals[0], err)) return kStatusFailed;
    if (game > 0 && !CheckStoredGame(game, err)) return kStatusFailed;
    const CollectionCheck check =
        CheckStoredGames(kMaxReplayPlies, game,
                         [&out](std::int16_t number, std::int16_t ply, const BoardSnapshot& board,
                                PositionColour colour, std::int32_t key) {
                           WritePosition(out, number, ply, board, colour, key);
                         });
    for (const BadGame& bad : check.bad) {
      err << "game " << bad.gameNumber << ": " << bad.message << '\n';
    }
    return check.bad.empty() ? kStatusOk : kStatusFailed;
  }
};

}  // namespace

std::unique_ptr<Command> MakePositionsCommand() { return std::make_unique<PositionsCommand>(); }

}  // namespace zorvex::cli
