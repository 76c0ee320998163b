/*
 * Keeps the list's storage across loads: the row block and key weights are made once, while
 * per-ply arrays are released and allocated anew.
 */
#include "gamelist/game_list.h"

namespace zorvex {

void PrepareEntries(GameList& list) {
  if (!list.entries) {
    list.entries = std::make_unique<GameEntry[]>(static_cast<std::size_t>(kMaxListedGames));
    return;
  }
  // Needs the earlier load's count, so reset state.count only afterwards.
  for (int row = 1; row <= list.state.count; ++row) {
    GameEntry& entry = list.Row(row);
    entry.colours.reset();
    entry.keys.reset();
    entry.sameAsAbove.reset();
  }
}

const KeyWeights& EnsureKeyWeights(GameList& list) {
  if (!list.weights) {
    list.weights = std::make_unique<KeyWeights>();
    FillKeyWeights(*list.weights);
  }
  return *list.weights;
}

void AllocatePositionArrays(GameEntry& entry) {
  // keptCount must be set first; make_unique zeroes the arrays.
  const std::size_t n = entry.keptCount;
  entry.colours = std::make_unique<PositionColour[]>(n);
  entry.keys = std::make_unique<std::int32_t[]>(n);
  entry.sameAsAbove = std::make_unique<std::uint8_t[]>(n);
}

}  // namespace zorvex
