/*
 * Writes the description of one game at one ply, by one of two routes. Without options, GAME is a
 * position among the stored games; with any option, the file is first narrowed to the chosen games
 * and GAME is looked up among their numbers in the file. Both routes check the form of GAME and
 * PLY before reading the file, and both end in Describe, which checks the ply against the game's
 * length.
 */
#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <thread>

#include "cli/collection_options.h"
#include "cli/commands.h"
#include "cli/game_number.h"
#include "cli/parsed_command.h"
#include "cli/selection_options.h"
#include "cli/stored_file.h"
#include "gamelist/selection_loading.h"
#include "pgn/game_info.h"
#include "pgn/game_length.h"
#include "text/display_text.h"

namespace zorvex::cli {

namespace {

// Each CR-separated line of the text on a line of its own.
void WriteLines(std::ostream& out, std::string_view text) {
  // Text "a\rb" gives two lines; a CR at the end gives a last empty line, and empty text gives one
  // empty line.
  for (;;) {
    const std::size_t cr = text.find('\r');
    // When no CR is left, cr is npos and substr takes the whole rest.
    out << text.substr(0, cr) << '\n';
    if (cr == std::string_view::npos) return;
    text.remove_prefix(cr + 1);
  }
}

// The games the window keeps of a selection of the file, with their
// numbers in the file; false, with the message on err, when the file cannot
// be read or no game is chosen.
bool ReadChosenGames(const std::string& fileName, const Criteria& criteria, GameStore& store,
                     ChosenGames& chosen, std::ostream& err) {
  std::string message;
  // hardware_concurrency may return 0 when the count is unknown, so at least one job is asked for.
  const int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  const bool read = ChooseGames(fileName, FileNaming::CommandLine, criteria, jobs, chosen, message);
  // The notices are written whether or not the reading succeeded, and before the message that ends
  // the command.
  for (const ReaderNotice& notice : chosen.notices) WriteNotice(err, notice);
  // Only a successful read that chose nothing gets this message; a failed read keeps the one from
  // ChooseGames.
  if (read && chosen.counts.chosen == 0) message = kNoGamesToGet;
  if (!read || chosen.counts.chosen == 0) {
    err << message << '\n';
    return false;
  }
  // Only the text is moved out: the caller still needs chosen.numbers and chosen.counts.
  StoreChosenGames(std::move(chosen.text), store);
  return true;
}

// "no game <n> among the <c> chosen games", or "among the first <k> of the
// <c> chosen games" when the window keeps only the first of them.
std::string NotChosen(std::int64_t number, const ChosenGames& chosen) {
  // With 500 games chosen and 300 numbers kept, asking for game 7 gives "no game 7 among the first
  // 300 of the 500 chosen games".
  const std::int64_t count = chosen.counts.chosen;
  const auto kept = static_cast<std::int64_t>(chosen.numbers.size());
  std::string among = kept < count ? "the first " + std::to_string(kept) + " of the " : "the ";
  return "no game " + std::to_string(number) + " among " + among + std::to_string(count) +
         (count == 1 ? " chosen game" : " chosen games");
}

// The description the window shows when a game is clicked at a ply.
class InfoCommand final : public ParsedCommand {
 public:
  std::string_view Name() const override { return "info"; }
  std::string_view Synopsis() const override { return "FILE GAME PLY [CRITERIA]"; }
  std::string_view Summary() const override {
    return "Writes the description of game GAME at PLY (0 for the start of the game) as the "
           "window shows it, in UTF-8. With criteria, GAME is the number in the file of a "
           "chosen game.";
  }

 protected:
  std::span<const OptionRule> Options() const override { return options_; }
  std::size_t Positionals() const override { return 3; }

  int Run(const ParsedArguments& arguments, std::ostream& out, std::ostream& err) override {
    Criteria criteria;
    std::string problem;
    if (!ReadCriteria(arguments, criteria, problem)) return UsageError(err, problem);
    // The command's options are those of the selection alone, so any option given means that games
    // are to be chosen.
    if (!arguments.given.empty()) return RunOnSelection(arguments, criteria, out, err);
    std::int16_t game = 0;
    if (!ReadGameNumber(arguments.positionals[1], game)) {
      return UsageError(err, "GAME must be a game number from 1");
    }
    long ply = 0;
    if (!ReadPly(arguments.positionals[2], ply))
      return UsageError(err, "PLY must be a whole number");
    GameStore games;
    if (!ReadStoredGames(arguments.positionals[0], games, err)) return kStatusFailed;
    const std::int64_t held = games.Count();
    if (game > held) {
      return UsageError(err, "no game " + std::to_string(game) + ": the file holds " +
                                 std::to_string(held) + (held == 1 ? " game" : " games"));
    }
    return Describe(games.Game(game).text, game, ply, out, err);
  }

 private:
  int RunOnSelection(const ParsedArguments& arguments, const Criteria& criteria, std::ostream& out,
                     std::ostream& err) {
    long number = 0;
    // The limit is that of long, not MaxGames, because a chosen game may lie anywhere in a large
    // file.
    if (!ReadNumber(arguments.positionals[1], 1, std::numeric_limits<long>::max(), number)) {
      return UsageError(err, "GAME must be a game number from 1");
    }
    long ply = 0;
    if (!ReadPly(arguments.positionals[2], ply))
      return UsageError(err, "PLY must be a whole number");
    GameStore games;
    ChosenGames chosen;
    if (!ReadChosenGames(arguments.positionals[0], criteria, games, chosen, err)) {
      return kStatusFailed;
    }
    // The index in numbers, counted from 1, is the game's place in the store: with numbers 4, 9
    // and 15, game 9 is stored game 2.
    const auto found = std::find(chosen.numbers.begin(), chosen.numbers.end(), number);
    const auto stored = found - chosen.numbers.begin() + 1;
    // When the number is not found, stored is one past the last number; the first test keeps it
    // from being used.
    if (found == chosen.numbers.end() || !games.Holds(stored)) {
      return UsageError(err, NotChosen(number, chosen));
    }
    // The text is taken by place in the store, while the description carries the number in the
    // file.
    return Describe(games.Game(stored).text, number, ply, out, err);
  }

  // The 16-bit range makes the cast in Describe lossless. A negative ply passes here and is
  // refused there, with the game's own range in the message.
  static bool ReadPly(std::string_view text, long& ply) {
    constexpr long kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr long kHighest = std::numeric_limits<std::int16_t>::max();
    return ReadNumber(text, kLowest, kHighest, ply);
  }

  int Describe(std::string_view gameText, std::int64_t game, long ply, std::ostream& out,
               std::ostream& err) {
    // A negative length counts as 0, so ply 0, the start of the game, is accepted for every game.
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

  // Options() returns a span over this member, so it must live as long as the command.
  const std::vector<OptionRule> options_ = WithSelectionOptions({});
};

}  // namespace

std::unique_ptr<Command> MakeInfoCommand() { return std::make_unique<InfoCommand>(); }

}  // namespace zorvex::cli
