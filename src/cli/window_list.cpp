/*
 * Turns the shared list options into settings and opens a file with them. ReadListSettings checks
 * the sort range, then the criteria, then the dropped colours, and stops at the first problem, by
 * which time the settings may be partly filled. OpenAsWindow puts the sort settings and filters
 * into the window's state before it loads either the chosen games or the whole file.
 */
#include "cli/window_list.h"

#include <array>

#include "cli/selection_options.h"
#include "ui/load_games.h"
#include "ui/open_file.h"
#include "ui/sort_dialog.h"

namespace zorvex::cli {

namespace {

// The last ply of a sort range.
constexpr long kLastRangePly = 255;

constexpr std::array<OptionRule, 5> kListOptions = {{
    {"--from", true},
    {"--to", true},
    {"--back", false},
    {"--no-sort", false},
    {"--drop", true},
}};

// The name must match exactly, so an empty or capitalised one gives false and leaves the filters
// untouched. A match also clears fullColours.
bool DropChannel(std::string_view name, ui::ColourFilters& filters) {
  bool ui::ColourFilters::*channel = nullptr;
  if (name == "blue") channel = &ui::ColourFilters::dropBlue;
  if (name == "green") channel = &ui::ColourFilters::dropGreen;
  if (name == "red") channel = &ui::ColourFilters::dropRed;
  if (channel == nullptr) return false;
  filters.fullColours = false;
  filters.*channel = true;
  return true;
}

// The ply of a move written as a move number from 1 and "w" or "b" ("10w" is
// ply 19), within the plies the window keeps; false for anything else.
bool ReadRangeMove(std::string_view text, std::int16_t& ply) {
  if (text.size() < 2) return false;
  const char side = text.back();
  const bool white = side == 'w' || side == 'W';
  if (!white && side != 'b' && side != 'B') return false;
  long move = 0;
  if (text[0] == '-' || !ReadNumber(text.substr(0, text.size() - 1), 1, kLastRangePly, move)) {
    return false;
  }
  // Move n is ply 2n - 1 for White and 2n for Black. The bound on the number alone is not enough:
  // 128w gives 255, the last ply allowed, but 128b gives 256 and is refused.
  const long moveEnd = 2 * move - (white ? 1 : 0);
  if (moveEnd > kLastRangePly) return false;
  ply = static_cast<std::int16_t>(moveEnd);
  return true;
}

// The option's move, or the field's default when it is not given.
bool ReadRangeOption(const ParsedArguments& arguments, std::string_view name,
                     std::string& fieldText, std::int16_t& ply, std::string& problem) {
  // On entry fieldText holds the field's default, so a default passes the same check as a move
  // that was given.
  fieldText = arguments.ValueOr(name, fieldText);
  if (ReadRangeMove(fieldText, ply)) return true;
  problem = std::string(name) + " needs a move from 1w to 128w, such as 10w or 35b, not '" +
            fieldText + "'";
  return false;
}

bool ReadRange(const ParsedArguments& arguments, ui::SortTransfer& transfer, std::string& problem) {
  std::int16_t from = 0;
  std::int16_t to = 0;
  if (!ReadRangeOption(arguments, "--from", transfer.fromText, from, problem) ||
      !ReadRangeOption(arguments, "--to", transfer.toText, to, problem)) {
    return false;
  }
  // Equal plies are accepted, so a range may be a single ply.
  if (from <= to) return true;
  problem = "--from " + transfer.fromText + " comes after --to " + transfer.toText;
  return false;
}

}  // namespace

std::span<const OptionRule> ListOptionRules() {
  // Built on the first call and kept, as the returned span only points into the vector.
  static const std::vector<OptionRule> rules = WithSelectionOptions(kListOptions);
  return rules;
}

bool ReadListSettings(const ParsedArguments& arguments, ListSettings& settings,
                      std::string& problem) {
  ui::SortTransfer& transfer = settings.transfer;
  if (!ReadRange(arguments, transfer, problem)) return false;
  if (!ReadCriteria(arguments, settings.criteria, problem)) return false;
  // The presence of a selection option decides this, whatever its criteria would choose.
  for (const auto& given : arguments.given) {
    if (FindSelectionOption(given.first) != nullptr) settings.selection = true;
  }
  transfer.sortBackCheck = arguments.Has("--back") ? 1 : 0;
  transfer.sortOnOpenCheck = arguments.Has("--no-sort") ? 0 : 1;
  if (!arguments.Has("--drop")) return true;
  std::string_view channels = arguments.options.find("--drop")->second;
  for (;;) {
    // With "blue,red" the first pass drops blue and leaves "red"; the second finds no comma, takes
    // the whole rest and ends. An empty piece, as after the comma in "blue,", is an error, though
    // blue is already dropped by then.
    const std::size_t comma = channels.find(',');
    if (!DropChannel(channels.substr(0, comma), settings.filters)) {
      problem = "--drop takes a comma list of blue, green, red";
      return false;
    }
    if (comma == std::string_view::npos) return true;
    channels.remove_prefix(comma + 1);
  }
}

void OpenAsWindow(const std::string& fileName, const ListSettings& settings,
                  ui::MainWindowState& state, ui::Windowing& windowing) {
  state.sortTransfer = settings.transfer;
  ui::ApplySortTransfer(state.sortTransfer, state.list.state);
  state.filters = settings.filters;
  state.openFileName = fileName;
  if (settings.selection) {
    ui::OpenSelection(state, windowing, [&](GameList& list, ui::Windowing& window) {
      return ui::LoadSelection(fileName, FileNaming::CommandLine, settings.criteria,
                               ui::SelectionFailure::Ends, list, window);
    });
    return;
  }
  ui::OpenFile(state, windowing,
               [](const std::string& name, GameList& list, ui::Windowing& window) {
                 ui::LoadGamesNamed(name, FileNaming::CommandLine, list, window);
                 // OpenFile is told of success whenever LoadGamesNamed returns.
                 return true;
               });
}

}  // namespace zorvex::cli
