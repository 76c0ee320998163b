#pragma once
// The listed games of the open file: one GameEntry per grid row, the list's
// counters and range settings, the position-key weights, and the games the
// window keeps of the file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "collection/game_store.h"
#include "colours/position_colour.h"
#include "colours/position_key.h"

namespace zorvex {

inline constexpr std::int16_t kMaxListedGames = 380;

// One row of the grid, one game. The three per-ply arrays (ply j at index
// j - 1, keptCount elements each) belong to the entry and travel with it when
// rows are exchanged.
struct GameEntry {
  std::uint8_t orderBar = 0;    // pixels 0..40 of the order bar
  std::uint8_t result = 0;      // ResultCode of the game
  std::int16_t gameNumber = 0;  // 1-based number in the file
  std::int16_t plyCount = 0;    // plies of the game
  std::uint8_t keptCount = 0;   // positions kept: min(plyCount, toPly)
  std::uint8_t marked = 0;      // 1 when marked for saving
  std::unique_ptr<PositionColour[]> colours;
  std::unique_ptr<std::int32_t[]> keys;
  std::unique_ptr<std::uint8_t[]> sameAsAbove;  // 1: same position as the row above
};

// Counters, range settings and the grid measures derived at load. The start
// values are those of a new main window: the range 1..56, sorted on open.
struct ListState {
  std::int16_t count = 0;        // games listed, 0..380
  std::int16_t zoomRows = 0;     // rows shown when zoomed
  std::int16_t zoomTop = 0;      // first row shown when zoomed
  std::int16_t maxPlyCount = 0;  // largest plyCount of the list
  std::int16_t fromPly = 1;      // first ply of the sort range
  std::int16_t toPly = 56;       // last ply of the sort range, positions kept per game
  std::int16_t cellWidth = 0;    // 510 div toPly
  bool sortOnOpen = true;
  bool sortBack = false;
  double excessScale = 0.0;  // pixels per ply of the excess bars
};

// How many games a selection of the file chose, and how many it judged.
struct SelectionCounts {
  // Chosen games that --skip passed over, before those the store holds.
  std::int64_t skipped = 0;
  // Chosen games after them; the store holds the first MaxGames.
  std::int64_t chosen = 0;
  // Games of the file judged.
  std::int64_t gamesRead = 0;
  // --first ended the reading: the file may hold more games than were read.
  bool stoppedEarly = false;
};

struct GameList {
  // kMaxListedGames records once the first file is loaded, null before; only
  // rows 1..state.count are valid. Row order is display order.
  std::unique_ptr<GameEntry[]> entries;
  ListState state;
  // Made on the first load and kept.
  std::unique_ptr<KeyWeights> weights;
  // The games of the open file; entry.gameNumber k is game k of the store.
  GameStore games;
  // When the store holds a selection of the file: the number in the file of
  // each stored game (stored game k is fileNumbers[k - 1]) and the counts of
  // the selection. Empty when the store holds the file's first games.
  std::vector<std::int64_t> fileNumbers;
  std::optional<SelectionCounts> selection;

  // The number in the file of stored game k.
  std::int64_t FileNumber(std::int64_t stored) const {
    const auto index = static_cast<std::size_t>(stored - 1);
    return stored >= 1 && index < fileNumbers.size() ? fileNumbers[index] : stored;
  }

  // Rows are numbered from 1.
  GameEntry& Row(int row) { return entries[static_cast<std::size_t>(row - 1)]; }
  const GameEntry& Row(int row) const { return entries[static_cast<std::size_t>(row - 1)]; }
};

// Readies the entries block for a new load: allocates it on the first load,
// otherwise releases the arrays of rows 1..count of the earlier load.
void PrepareEntries(GameList& list);

// The key weights, made and filled on first use.
const KeyWeights& EnsureKeyWeights(GameList& list);

// Allocates the entry's three arrays for its keptCount positions;
// sameAsAbove starts cleared.
void AllocatePositionArrays(GameEntry& entry);

}  // namespace zorvex
