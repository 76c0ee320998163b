#include "cli/window_list.h"

#include <array>

#include "gamelist/load_games.h"
#include "ui/open_file.h"
#include "ui/sort_dialog.h"

namespace zorvex::cli {

namespace {

constexpr std::array<OptionRule, 5> kListOptions = {{
    {"--from", true},
    {"--to", true},
    {"--back", false},
    {"--no-sort", false},
    {"--drop", true},
}};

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

}  // namespace

std::span<const OptionRule> ListOptionRules() { return kListOptions; }

bool ReadListSettings(const ParsedArguments& arguments, ListSettings& settings,
                      std::string& problem) {
  ui::SortTransfer& transfer = settings.transfer;
  transfer.fromText = arguments.ValueOr("--from", transfer.fromText);
  transfer.toText = arguments.ValueOr("--to", transfer.toText);
  transfer.sortBackCheck = arguments.Has("--back") ? 1 : 0;
  transfer.sortOnOpenCheck = arguments.Has("--no-sort") ? 0 : 1;
  if (!arguments.Has("--drop")) return true;
  std::string_view channels = arguments.options.find("--drop")->second;
  for (;;) {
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
  ui::OpenFile(state, windowing, LoadGames);
}

}  // namespace zorvex::cli
