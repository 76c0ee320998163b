#pragma once
// The position a --position criterion names: the placement and side-to-move
// fields of a FEN.

#include <string_view>

#include "selection/criteria.h"

namespace zorvex {

// Reads 'placement side [more fields]': eight ranks from rank 8 down,
// separated by "/", of piece letters (PNBRQK White, pnbrqk Black) and digits
// 1-8 counting empty squares, then "w" or "b". The fields after the side are
// not looked at. False when the text is no such FEN, or names a placement
// that no game reaches: not one king a side, or a pawn on rank 1 or 8.
bool ReadFenPosition(std::string_view fen, TargetPosition& target);

}  // namespace zorvex
