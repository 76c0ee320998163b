#pragma once
// The two comparisons of the sort over a move range: true when the first game
// must come before the second. Both compare, ply by ply, the order key of the
// colour and then the position key; they read only the stored positions.

#include <cstdint>

#include "gamelist/channel_mode.h"
#include "gamelist/game_list.h"

namespace zorvex {

// What a comparison reads of an entry: its kept positions. Since the arrays
// never move while rows are exchanged, a view taken before a sort still shows
// the same game afterwards.
struct EntryPositions {
  std::uint8_t keptCount = 0;
  const PositionColour* colours = nullptr;  // ply j at index j - 1
  const std::int32_t* keys = nullptr;

  EntryPositions() = default;
  // Implicit, so that entries can be compared directly.
  EntryPositions(const GameEntry& entry)
      : keptCount(entry.keptCount), colours(entry.colours.get()), keys(entry.keys.get()) {}
};

// The settings a sort runs with: the first ply of the range and the channel
// mode worked out from the colour filters just before.
struct SortOrder {
  std::int16_t fromPly = 1;
  ChannelMode mode;
};

using RowLess = bool (*)(const EntryPositions& x, const EntryPositions& y, const SortOrder& order);

// Compares plies fromPly .. the shorter keptCount upwards; when all of them
// are equal (or there are none) the game with fewer kept positions comes
// first.
bool ForwardLess(const EntryPositions& x, const EntryPositions& y, const SortOrder& order);

// Compares plies fromPly down to 1; at the first ply that only one of the two
// games reaches, the game that does not reach it comes first. Equal games,
// and games that reach none of the plies, are not less.
bool BackwardLess(const EntryPositions& x, const EntryPositions& y, const SortOrder& order);

}  // namespace zorvex
