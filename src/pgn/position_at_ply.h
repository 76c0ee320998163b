#pragma once
// The position of a game after one of its plies, for the views that show or
// look up a single position (the board, a copy of the position, a search for
// the games through it).

#include <cstdint>
#include <string>

#include "chess/fen.h"
#include "chess/position.h"
#include "pgn/game_start.h"
#include "pgn/game_view.h"

namespace zorvex {

struct PlyPosition {
  // Where the game started.
  GameStart start;
  // The move token that led to the position as the game writes it; empty
  // for ply 0.
  std::string move;
  // The position's FEN fields (WriteFen writes them), carried from the
  // game's start: the half-move clock and the move number from those of its
  // FEN tag (0 and 1 without one), a castling right lost for good once its
  // king or rook has left its square, even when a rook stands there again.
  FenPosition fen;
};

// Sets the position to the game's after `ply` plies (0: the position it
// starts from), replayed as every other replay of the game does. False when
// the game cannot start, or cannot be replayed as far (the position, and the
// FEN fields, are then those of the last one reached). The position must be
// initialised; ErrorReporter must be set.
bool ReplayToPly(const GameView& game, std::int16_t ply, Position& position, PlyPosition& at);

}  // namespace zorvex
