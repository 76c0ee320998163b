#include "ui/cell_position.h"

#include <memory>

#include "chess/fen.h"
#include "chess/position.h"
#include "pgn/position_at_ply.h"
#include "program/error_report.h"

namespace zorvex::ui {

bool CellPositionFen(const GameView& game, std::int16_t cell, std::string& fen) {
  if (cell < 1) return false;
  ErrorReporterScope reporter;
  const auto position = std::make_unique<Position>();
  position->Initialize();
  PlyPosition at;
  if (!ReplayToPly(game, 0, *position, at)) return false;
  const auto ply = static_cast<std::int16_t>(cell - at.start.CellsBefore());
  if (ply > 0 && !ReplayToPly(game, ply, *position, at)) return false;
  fen = FenPlacement(position->board) + (position->SideToMove() == kWhite ? " w" : " b");
  return true;
}

}  // namespace zorvex::ui
