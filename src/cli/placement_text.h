#pragma once

#include <cstddef>

#include "chess/board_snapshot.h"

namespace zorvex::cli {

// The most characters a placement takes: eight a rank and seven slashes.
inline constexpr std::size_t kMaxPlacementText = 71;

// Writes the board as the piece-placement field of FEN: rank 8 first, "/"
// between ranks, a digit for each run of empty squares, White's pieces upper
// case, "?" for a kind that has no letter. A square without a piece counts
// as empty whatever its other bytes hold. Returns the number of characters
// written at out (room for kMaxPlacementText).
std::size_t WritePlacement(const BoardSnapshot& board, char* out);

}  // namespace zorvex::cli
