/*
 * Plays a game's moves and copies the board into a snapshot after each ply. ReplayGame works on a
 * position, a work area and snapshots that its caller lends. GameReplayer owns one such set and
 * uses it for every game, so a replay overwrites the snapshots of the one before.
 */
#include "pgn/replay.h"

#include <algorithm>

#include "movetext/ply_notation.h"

namespace zorvex {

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

ReplayOutcome ReplayGame(Position& position, ReplayWorkArea& work, std::int16_t plyLimit,
                         const GameView& game, std::span<BoardSnapshot> snapshots) {
  // With plyLimit 300 and 255 snapshots the limit is 255.
  const std::int16_t limit =
      std::min<std::int16_t>(plyLimit, static_cast<std::int16_t>(snapshots.size()));
  // A limit below 1 still plays the one token split, without a snapshot.
  return ReplayPlies(position, work, limit, game, [snapshots](std::int16_t ply, const Position& p) {
    if (static_cast<std::size_t>(ply) <= snapshots.size()) {
      p.CopyBoard(true, snapshots[static_cast<std::size_t>(ply - 1)]);
    }
  });
}

GameReplayer::GameReplayer()
    : position_(std::make_unique<Position>()),
      work_(std::make_unique<ReplayWorkArea>()),
      snapshots_(kMaxReplayPlies) {
  // Done once, before any replay uses the position.
  position_->Initialize();
}

ReplayOutcome GameReplayer::Replay(std::int16_t plyLimit, const GameView& game) {
  return ReplayGame(*position_, *work_, plyLimit, game, snapshots_);
}

}  // namespace zorvex
