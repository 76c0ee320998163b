#pragma once
// The position a cell of a game's row shows, as a FEN's first two fields,
// for the search of the games through it.

#include <cstdint>
#include <string>

#include "pgn/game_view.h"

namespace zorvex::ui {

// The placement and side to move ("<placement> w" or "<placement> b") of
// the position in the game's cell (from 1: a row's cells begin with the
// game's first move, so the first cell of a game in which Black moves first
// shows its start). False when the game does not reach that cell.
bool CellPositionFen(const GameView& game, std::int16_t cell, std::string& fen);

}  // namespace zorvex::ui
