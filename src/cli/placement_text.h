#pragma once

#include <string>

#include "chess/board_snapshot.h"

namespace zorvex::cli {

// Appends the board as the piece-placement field of FEN: rank 8 first, "/"
// between ranks, a digit for each run of empty squares, White's pieces upper
// case. A square without a piece counts as empty whatever its other bytes
// hold.
void AppendPlacement(std::string& out, const BoardSnapshot& board);

}  // namespace zorvex::cli
