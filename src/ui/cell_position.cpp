/*
 * Replays a game to the ply behind a grid cell and writes out the placement and side to move found
 * there.
 */
#include "ui/cell_position.h"

#include <memory>

#include "chess/fen.h"
#include "chess/position.h"
#include "pgn/game_start.h"
#include "pgn/position_at_ply.h"
#include "program/error_report.h"

namespace zorvex::ui {

bool CellPositionFen(const GameView& game, std::int16_t cell, std::string& fen) {
  if (cell < 1) return false;
  ErrorReporterScope reporter;
  const auto position = std::make_unique<Position>();
  position->Initialize();
  // A game that cannot start from its FEN fails the replay below.
  const auto ply = static_cast<std::int16_t>(cell - StartOfGame(game.text).CellsBefore());
  PlyPosition at;
  // fen is assigned only after a replay that succeeded, so on false it still holds the caller's
  // value.
  if (!ReplayToPly(game, ply, *position, at)) return false;
  fen = FenPlacement(position->board) + (position->SideToMove() == kWhite ? " w" : " b");
  return true;
}

}  // namespace zorvex::ui
