#pragma once
// The parts of the attack test that the making of a move uses on their own.
// Squares are board indices (board_geometry.h).

#include "chess/position.h"

namespace zorvex {

// Whether a piece of `enemy` attacks the king on square `king` along the
// line from it through square `through`: the first piece on that line is an
// enemy queen or the line's own slider, or, next to the king, the enemy king
// or an enemy pawn that takes towards it. False when the two squares share
// no line.
bool AttackedAlongLine(const Position& pos, int king, int through, Colour enemy);

// Whether an enemy knight on square `knight` attacks the king on `king`.
bool KnightOnAttacks(const Position& pos, int king, int knight, Colour enemy);

}  // namespace zorvex
