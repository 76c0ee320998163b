/*
 * Loads the same input three times into one GameList, each time with another toPly, and checks the
 * list's counters, cell width and rows after each load that returns. The list and the window live
 * outside the loop, so a later load starts from what the earlier one left. A halt ends the run and
 * is accepted in two forms only.
 */
#include <algorithm>
#include <array>
#include <string>

#include "fuzz/fuzz_targets.h"
#include "program/halt.h"
#include "ui/load_games.h"

namespace zorvex::fuzz {

namespace {

void CheckRow(const GameList& list, int row) {
  const GameEntry& entry = list.Row(row);
  const ListState& state = list.state;
  if (entry.gameNumber != row || entry.orderBar > 40 || entry.keptCount > state.toPly ||
      entry.plyCount < 0 || entry.plyCount > state.maxPlyCount) {
    Fault("row " + std::to_string(row) + " of the loaded list is out of its bounds");
  }
  // A row that keeps no positions may lack these arrays; one that keeps some needs all three.
  if (entry.keptCount > 0 && (!entry.colours || !entry.keys || !entry.sameAsAbove)) {
    Fault("row " + std::to_string(row) + " keeps positions it has no room for");
  }
}

void CheckList(const GameList& list) {
  const ListState& state = list.state;
  const int expected =
      static_cast<int>(std::min<std::int64_t>(list.games.Count(), kMaxListedGames));
  // The division drops the remainder: toPly 56 gives cells 9 wide, 255 gives 2.
  if (state.count != expected || state.cellWidth != 510 / state.toPly ||
      state.zoomRows > state.count || state.excessScale < 0.0) {
    Fault("the loaded list's counters or measures are wrong");
  }
  for (int row = 1; row <= state.count; ++row) CheckRow(list, row);
}

}  // namespace

void LoadGamesTarget(Input data) {
  TargetScope scope;
  const std::string path = WriteInputFile(data);
  NullListWindow window;
  GameList list;
  // The start-up range, the largest and one chosen by the input: every load
  // releases what the one before it held.
  const std::array<std::int16_t, 3> ranges = {56, 255,
                                              static_cast<std::int16_t>(1 + data.size() % 255)};
  // The remainder is 0 to 254, so the chosen range is 1 to 255 and never zero, which CheckList
  // divides by; 300 bytes give 46.
  for (const std::int16_t toPly : ranges) {
    list.state.toPly = toPly;
    const auto halt = scope.RunUntilHalt([&] { ui::LoadGames(path, list, window); });
    if (halt.has_value()) {
      const bool shownAndFailed = *halt == kExitFailure && !window.LastMessage().empty();
      const bool logicReport = *halt == kExitNormal && !scope.Console().Termination().empty();
      if (!shownAndFailed && !logicReport)
        Fault("a load ended other than by its message box and 999");
      return;
    }
    CheckList(list);
  }
}

}  // namespace zorvex::fuzz

ZORVEX_FUZZ_ENTRY(zorvex::fuzz::LoadGamesTarget)
