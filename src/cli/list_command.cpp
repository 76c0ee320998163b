/*
 * Opens a file through the window's opening code on a headless windowing, then prints the
 * resulting list as tab-separated rows. The settings are read first, so a wrong one ends in a
 * usage error before the file is opened.
 */
#include <ostream>
#include <vector>

#include "cli/commands.h"
#include "cli/parsed_command.h"
#include "cli/window_list.h"
#include "ui/headless_windowing.h"

namespace zorvex::cli {

namespace {

// The rows of the list in display order.
class ListCommand final : public ParsedCommand {
 public:
  std::string_view Name() const override { return "list"; }
  std::string_view Synopsis() const override { return synopsis_; }
  std::string_view Summary() const override {
    return "Writes the list as the window holds it after File > Open with these settings "
           "(defaults 1w, 28b, sorted, forward): row, game, plies, kept, result, marked, "
           "order bar. With criteria, the chosen games as the window opens them, each with its "
           "number in the file.";
  }

 protected:
  std::span<const OptionRule> Options() const override { return ListOptionRules(); }
  std::size_t Positionals() const override { return 1; }

  int Run(const ParsedArguments& arguments, std::ostream& out, std::ostream& err) override {
    ListSettings settings;
    std::string problem;
    if (!ReadListSettings(arguments, settings, problem)) return UsageError(err, problem);
    // Declared before the state and given the error stream, so standard output carries only the
    // rows.
    ui::HeadlessWindowing windowing(err);
    auto state = std::make_unique<ui::MainWindowState>();
    OpenAsWindow(arguments.positionals[0], settings, *state, windowing);
    const GameList& list = state->list;
    // Rows count from 1 to count inclusive; an empty list writes nothing and still returns
    // kStatusOk.
    for (int row = 1; row <= list.state.count; ++row) {
      const GameEntry& entry = list.Row(row);
      // The game column goes through FileNumber, as gameNumber alone need not be the number in the
      // file. The int{} conversions print character-sized fields as numbers.
      out << row << '\t' << list.FileNumber(entry.gameNumber) << '\t' << entry.plyCount << '\t'
          << int{entry.keptCount} << '\t' << int{entry.result} << '\t' << int{entry.marked} << '\t'
          << int{entry.orderBar} << '\n';
    }
    return kStatusOk;
  }

 private:
  // Synopsis() returns a view of this string, so it is kept as a member and not built on each
  // call.
  const std::string synopsis_ = "FILE " + std::string(kListSynopsis);
};

}  // namespace

std::unique_ptr<Command> MakeListCommand() { return std::make_unique<ListCommand>(); }

}  // namespace zorvex::cli
