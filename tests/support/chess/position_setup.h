#pragma once
// Setting up positions for tests: from a FEN-like text, and by playing moves.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "chess/position.h"

namespace zorvex::testing {

// A Position that is initialised (history allocated) and reset.
struct TestPosition : Position {
  TestPosition() { Initialize(); }
};

// Sets up "placement side [castling [en-passant]]", the first four fields of
// FEN, for example "4k3/8/8/8/8/8/4P3/4K3 w - -" or "startpos". The side gives
// the parity of plyCount (0 for "w", 1 for "b"); a wing whose castling letter
// is missing counts as having moved its rook; an en-passant square carries the
// mark of the pawn that passed over it. The king cache is cleared.
::testing::AssertionResult SetUpPosition(Position& pos, std::string_view fen);

// The move words of a game text: move numbers ("12.", "12", "12...") and
// result tokens are dropped, "1.e4" gives "e4".
std::vector<std::string> MoveWords(std::string_view text);

// Plays the move words of `moves` strictly, each through ParseMove, CheckMove
// and MakeMove; fails naming the first move that is rejected and its code.
::testing::AssertionResult PlayMoves(Position& pos, std::string_view moves);

// Plays one token strictly; on failure the move's error code tells why.
bool PlayStrict(Position& pos, std::string_view token);

// The board as a FEN placement field; squares with only an en-passant mark
// count as empty.
std::string Placement(const Position& pos);

}  // namespace zorvex::testing

namespace zorvex {
// Test output shows codes and kinds as numbers.
void PrintTo(MoveError error, std::ostream* os);
void PrintTo(PieceKind kind, std::ostream* os);
void PrintTo(Colour colour, std::ostream* os);
}  // namespace zorvex
