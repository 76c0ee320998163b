/*
 * Turns replayed games into text, one tab-separated line for a position. Run settles the options
 * and hands RunCollection a maker of PositionLine writers along with the progress mode. A
 * PositionLine carries the game number's text and the placement's rank texts from one line to the
 * next, so it relies on the order in which its positions arrive.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "cli/collection_options.h"
#include "cli/collection_run.h"
#include "cli/commands.h"
#include "cli/game_number.h"
#include "cli/parsed_command.h"
#include "cli/placement_text.h"
#include "cli/selection_options.h"
#include "collection/collection_check.h"
#include "collection/game_store.h"

namespace zorvex::cli {

namespace {

constexpr std::array<OptionRule, 5> kOwnOptions = {
    {{"--game", true}, kWindowOption, kJobsOption, kProgressOption, kQuietOption}};
// Kept for the life of the program, since Options() returns only a span over it.
const std::vector<OptionRule> kOptions = WithSelectionOptions(kOwnOptions);

template <class Number>
char* WriteNumber(char* out, Number number) {
  // to_chars adds no terminating null; ptr is one past the last digit, where the next field
  // starts.
  return std::to_chars(out, out + 24, number).ptr;
}

char* WriteHex8(char* out, std::uint32_t value) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  out[0] = '0';
  out[1] = 'x';
  // Fills from the last digit back, with leading zeros: 0x1A puts 'A' at 9, '1' at 8 and '0' at 7
  // down to 2, giving 0x0000001A.
  for (int i = 9; i >= 2; --i, value >>= 4) out[i] = kDigits[value & 0xF];
  return out + 10;
}

// game, ply, placement, colour, key: tab-separated.
class PositionLine final : public PositionWriter {
 public:
  void Write(std::string& out, const ReplayedPosition& position) override {
    // The number's text is made once for a run of lines of the same game. line_ can serve as
    // scratch space here because the line is built from its start afterwards.
    if (position.gameNumber != game_) {
      game_ = position.gameNumber;
      gameText_.assign(line_.data(), WriteNumber(line_.data(), game_));
      gameText_ += '\t';
    }
    char* end = std::copy(gameText_.begin(), gameText_.end(), line_.data());
    end = WriteNumber(end, position.ply);
    *end++ = '\t';
    // position.changed must cover the squares that differ from the last board this object wrote.
    // If a position were left out in between, ranks that it changed would keep their old text.
    end += placement_.Write(position.board, position.changed, end);
    *end++ = '\t';
    end = WriteHex8(end, position.colour);
    *end++ = '\t';
    end = WriteNumber(end, position.key);
    *end++ = '\n';
    out.append(line_.data(), end);
  }

 private:
  PlacementWriter placement_;
  std::array<char, 24 + 8 + kMaxPlacementText + 12 + 16> line_{};
  // The game number of the lines and its text with the tab after it.
  std::int64_t game_ = 0;
  std::string gameText_;
};

// One line per replayed ply: game, ply, placement, colour, key.
class PositionsCommand final : public ParsedCommand {
 public:
  std::string_view Name() const override { return "positions"; }
  std::string_view Synopsis() const override {
    return "FILE [--game N] [--window] [--jobs N] [--progress | --quiet] [CRITERIA]";
  }
  std::string_view Summary() const override {
    return "Writes every replayed position of FILE (- for standard input) or of game N: game, "
           "ply, piece placement, colour and position key, tab-separated. With --window only "
           "what the window reads. With CRITERIA (see select --help) only the games they "
           "choose, numbered as in FILE.";
  }

 protected:
  std::span<const OptionRule> Options() const override { return kOptions; }
  std::size_t Positionals() const override { return 1; }

  int Run(const ParsedArguments& arguments, std::ostream& out, std::ostream& err) override {
    CheckOptions options;
    std::string problem;
    if (!ReadCheckOptions(arguments, options, problem)) return UsageError(err, problem);
    options.signature = false;
    // Comes after ReadCheckOptions because ReadOnlyGame takes its upper bound from options as they
    // stand by then.
    if (arguments.Has("--game") && !ReadOnlyGame(arguments, options)) {
      return UsageError(err, "--game needs a game number from 1" +
                                 std::string(arguments.Has("--window") ? " to 4000" : ""));
    }
    CommandSelection selection;
    if (!selection.Read(arguments, problem)) return UsageError(err, problem);
    options.choice = selection.Choice();
    // Bad games go to standard error, apart from the lines.
    const PositionWriterMaker makeWriter = [] {
      // A new PositionLine for each call, so that writers share neither the game text nor the kept
      // ranks.
      return std::unique_ptr<PositionWriter>(std::make_unique<PositionLine>());
    };
    return RunCollection(arguments.positionals[0], options,
                         {&err, false, makeWriter, ReadProgressMode(arguments)}, out, err);
  }

 private:
  static bool ReadOnlyGame(const ParsedArguments& arguments, CheckOptions& options) {
    // A maxGames of 0 sets no limit of its own: the bound is then the largest long. With 4000 the
    // accepted range is 1 to 4000. On failure onlyGame is left as it was.
    const long most = options.reading.maxGames > 0 ? static_cast<long>(options.reading.maxGames)
                                                   : std::numeric_limits<long>::max();
    long number = 0;
    if (!ReadNumber(arguments.ValueOr("--game", ""), 1, most, number)) return false;
    options.onlyGame = number;
    return true;
  }
};

}  // namespace

std::unique_ptr<Command> MakePositionsCommand() { return std::make_unique<PositionsCommand>(); }

}  // namespace zorvex::cli
