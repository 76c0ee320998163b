#include "pgn/replay.h"

#include <algorithm>

#include "movetext/move_token.h"
#include "movetext/ply_notation.h"

namespace zorvex {

namespace {

std::string BadMoveMessage(std::int16_t ply, std::string_view token) {
  std::int16_t moveNumber = 0;
  std::uint8_t side = 0;
  MoveNumberOfPly(ply, moveNumber, side);
  std::string message = "Bad move: (" + std::to_string(moveNumber);
  message += side == kWhite ? "." : "...";
  message += token;
  message += ")";
  return message;
}

}  // namespace

ReplayOutcome ReplayGame(Position& position, ReplayWorkArea& work, std::int16_t plyLimit,
                         const StoredMoves& game, std::span<BoardSnapshot> snapshots) {
  ReplayOutcome outcome;
  position.Reset();
  const std::int16_t limit =
      std::min<std::int16_t>(plyLimit, static_cast<std::int16_t>(snapshots.size()));
  outcome.plyCount = SplitMoveText(limit, game.text, game.moveOneOffset, game.moveTextLength, work);
  if (outcome.plyCount < 1) return outcome;

  for (std::int16_t ply = 1; ply <= outcome.plyCount; ++ply) {
    const std::string_view token = work.moveTokens[static_cast<std::size_t>(ply)].View();
    if (!ApplyMoveToken(position, token)) {
      outcome.ok = false;
      outcome.message = BadMoveMessage(ply, token);
      return outcome;
    }
    if (static_cast<std::size_t>(ply) <= snapshots.size()) {
      position.CopyBoard(true, snapshots[static_cast<std::size_t>(ply - 1)]);
    }
    outcome.playedPlies = ply;
  }
  return outcome;
}

GameReplayer::GameReplayer()
    : position_(std::make_unique<Position>()),
      work_(std::make_unique<ReplayWorkArea>()),
      snapshots_(kMaxReplayPlies) {
  position_->Initialize();
}

ReplayOutcome GameReplayer::Replay(std::int16_t plyLimit, const StoredMoves& game) {
  return ReplayGame(*position_, *work_, plyLimit, game, snapshots_);
}

}  // namespace zorvex
