#include "pgn/position_at_ply.h"

#include <memory>

#include "pgn/replay.h"

namespace zorvex {

bool ReplayToPly(const GameView& game, std::int16_t ply, Position& position, PlyPosition& at) {
  if (ply <= 0) {
    std::string message;
    StartFailure failure = StartFailure::None;
    at.move.clear();
    return SetUpGameStart(position, game.text, at.start, message, failure);
  }
  auto work = std::make_unique<ReplayWorkArea>();
  const ReplayOutcome outcome =
      ReplayPlies(position, *work, ply, game, [](std::int16_t, const Position&) {});
  at.start = outcome.start;
  at.move.clear();
  if (!outcome.ok || outcome.playedPlies < ply) return false;
  at.move = work->moveTokens[static_cast<std::size_t>(ply)].View();
  return true;
}

}  // namespace zorvex
