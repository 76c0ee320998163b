#include "gamelist/load_games.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "collection/game_file_reader.h"
#include "colours/position_colour.h"
#include "colours/position_key.h"
#include "gamelist/client_area.h"
#include "pgn/game_length.h"
#include "pgn/game_table.h"
#include "pgn/replay.h"
#include "program/error_report.h"
#include "program/halt.h"
#include "text/text_file.h"

namespace zorvex {

namespace {

// Where the countdown is drawn.
constexpr int kCountdownLeft = 100;
constexpr int kCountdownTop = 100;
// The columns of the sort range share at most this width; the rest of the
// row, up to the right edge, is the excess bars'.
constexpr int kGridWidthMax = 510;
constexpr int kRowWidth = kClientWidth - kMarkWidth;
// Unzoomed, the grid gives each listed game one pixel row.
constexpr int kGridHeight = kMaxListedGames;

// Round to the nearest integer, a half going to the even neighbour.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

void DrawCountdown(ListWindow& window, int game, int count) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d ", RoundHalfEven(10.0 - 10.0 * game / count));
  window.DrawText(kCountdownLeft, kCountdownTop, text);
}

void ClassifyPositions(GameEntry& entry, const std::vector<BoardSnapshot>& snapshots,
                       const KeyWeights& weights) {
  AllocatePositionArrays(entry);
  ComputePositionColours(entry.keptCount, snapshots.data(), entry.colours.get());
  for (std::size_t j = 0; j < entry.keptCount; ++j) {
    entry.keys[j] = PositionKey(weights, snapshots[j]);
  }
}

void LoadGame(int row, GameList& list, GameReplayer& replayer, ListWindow& window) {
  const GameRecord& game = StoredGames().Game(static_cast<std::int16_t>(row));
  ListState& state = list.state;
  GameEntry& entry = list.Row(row);
  entry = GameEntry{};
  entry.plyCount = std::max<std::int16_t>(GameLength(game.text), 0);
  state.maxPlyCount = std::max(state.maxPlyCount, entry.plyCount);
  entry.gameNumber = static_cast<std::int16_t>(row);
  entry.result = static_cast<std::uint8_t>(game.result & 0xFF);
  entry.marked = game.text.find("&&") != std::string::npos ? 1 : 0;
  entry.orderBar = static_cast<std::uint8_t>(RoundHalfEven(double{kMarkWidth} * row / state.count));

  const StoredMoves moves{game.text, game.moveOneOffset, game.moveTextLength};
  const std::int16_t limit = std::min<std::int16_t>(state.toPly, kMaxReplayPlies);
  const ReplayOutcome outcome = replayer.Replay(limit, moves);
  if (!outcome.ok) EndWithLoadError(window, outcome.message);
  // Only the positions the replay reached are kept, so a row never shows
  // another game's positions.
  entry.keptCount = static_cast<std::uint8_t>(std::clamp<int>(outcome.playedPlies, 0, limit));
  ClassifyPositions(entry, replayer.Snapshots(), *list.weights);
}

void DeriveGridMeasures(ListState& state) {
  state.cellWidth = static_cast<std::int16_t>(kGridWidthMax / state.toPly);
  const int gridWidth = state.cellWidth * state.toPly;
  const int excessPlies = state.maxPlyCount - state.toPly;
  state.excessScale =
      excessPlies > 0 ? static_cast<double>(kRowWidth - gridWidth) / excessPlies : 0.0;
  state.zoomRows =
      static_cast<std::int16_t>(std::min(kGridHeight / state.cellWidth, int{state.count}));
}

}  // namespace

void EndWithLoadError(ListWindow& window, const std::string& text) {
  window.ShowMessage(text, "Error", MessageButtons::Ok);
  Halt(kExitFailure);
}

void LoadGames(const std::string& fileName, GameList& list, ListWindow& window) {
  if (StoredGames().Exists()) FreeGameTable();
  PrepareEntries(list);
  list.state.count = 0;
  EnsureKeyWeights(list);
  {
    // The reporter comes first, so the position's own set-up can report.
    ErrorReporterScope reporter;
    GameReplayer replayer;
    DiskTextFile file;
    std::string errorText;
    if (!OpenGameFile(file, fileName, errorText)) EndWithLoadError(window, errorText);

    ListState& state = list.state;
    state.count = std::min(StoredGames().gameCount, kMaxListedGames);
    state.maxPlyCount = 0;
    for (int row = 1; row <= state.count; ++row) {
      DrawCountdown(window, row, state.count);
      LoadGame(row, list, replayer, window);
    }
  }
  DeriveGridMeasures(list.state);
}

}  // namespace zorvex
