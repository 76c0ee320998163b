#pragma once
// Playing one move token of a game on the position, leniently: the strict
// reader is backed by repairs of common notation faults, chosen by the code
// the rules rejected the move with, and by the coordinate forms.

#include <cstdint>
#include <string>
#include <string_view>

#include "chess/position.h"

namespace zorvex {

// True: the move has been made (plyCount one higher). False: the token cannot
// be made into a legal move and the position is as it was.
bool ApplyMoveToken(Position& pos, std::string_view token);

// ApplyMoveToken without the coordinate forms.
bool TryToken(Position& pos, std::string_view token);

// Rewrites the token (cut to 8 characters) for the MoveError `code` and tries
// again, repairing each new fault on the repaired token. True: the move has
// been made and `repaired` holds the last form of the token. False: no move
// was made. `repaired` may be the variable `token` refers to.
bool RepairMoveToken(Position& pos, std::int16_t code, std::string_view token,
                     std::string& repaired);

}  // namespace zorvex
