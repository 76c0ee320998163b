#pragma once
// Replaying a stored game into the sequence of its positions: one token per
// ply through the lenient move reader, a snapshot of the board after each.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chess/board_snapshot.h"
#include "chess/position.h"
#include "pgn/move_tokens.h"

namespace zorvex {

inline constexpr std::int16_t kMaxReplayPlies = 255;

// The part of a stored game the replay reads.
struct StoredMoves {
  std::string_view text;
  std::int16_t moveOneOffset = 0;
  std::int16_t moveTextLength = 0;
};

struct ReplayOutcome {
  bool ok = true;
  // The number of tokens found, at most plyLimit.
  std::int16_t plyCount = 0;
  // The plies actually played: plyCount, or the plies before the failing one.
  std::int16_t playedPlies = 0;
  // Set on failure: 'Bad move: (12.Nf3)' or 'Bad move: (12...Nf6)'.
  std::string message;
};

// Resets the position, splits the moves into at most plyLimit tokens and plays
// them; snapshot k - 1 receives the board after ply k (without en-passant
// marks). snapshots must hold plyLimit entries (at most 255 are written).
ReplayOutcome ReplayGame(Position& position, ReplayWorkArea& work, std::int16_t plyLimit,
                         const StoredMoves& game, std::span<BoardSnapshot> snapshots);

// The one position and the work areas of the replay, made once and used for
// every game of a file. ErrorReporter must exist while it replays.
class GameReplayer {
 public:
  GameReplayer();
  GameReplayer(const GameReplayer&) = delete;
  GameReplayer& operator=(const GameReplayer&) = delete;

  // ReplayGame on this replayer's position, work area and snapshots; at most
  // kMaxReplayPlies plies.
  ReplayOutcome Replay(std::int16_t plyLimit, const StoredMoves& game);
  // Snapshot k - 1 is the board after ply k of the last game replayed.
  const std::vector<BoardSnapshot>& Snapshots() const { return snapshots_; }

 private:
  std::unique_ptr<Position> position_;
  std::unique_ptr<ReplayWorkArea> work_;
  std::vector<BoardSnapshot> snapshots_;
};

}  // namespace zorvex
