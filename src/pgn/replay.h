#pragma once
// Replaying a stored game into the sequence of its positions: one token per
// ply through the lenient move reader, a snapshot of the board after each.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chess/board_snapshot.h"
#include "chess/position.h"
#include "movetext/move_token.h"
#include "pgn/game_start.h"
#include "pgn/game_view.h"
#include "pgn/move_tokens.h"

namespace zorvex {

// The most plies the window replays of a game.
inline constexpr std::int16_t kMaxReplayPlies = 255;
// A ply limit that no game reaches: every ply is replayed.
inline constexpr std::int16_t kEveryPly = static_cast<std::int16_t>(kMaxMoveTokens);

// Why a game could not be replayed.
enum class ReplayFailure : std::uint8_t {
  None,
  BadMove,       // a move that cannot be played
  BadPosition,   // a FEN that cannot be played from
  OtherVariant,  // a variant the program does not replay
};

struct ReplayOutcome {
  bool ok = true;
  ReplayFailure failure = ReplayFailure::None;
  // Where the game started; the initial position's when it could not.
  GameStart start;
  // The number of tokens found, at most plyLimit.
  std::int16_t plyCount = 0;
  // The plies actually played: plyCount, or the plies before the failing one.
  std::int16_t playedPlies = 0;
  // Set on failure: 'Bad move: (12.Nf3)' or 'Bad move: (12...Nf6)', numbered
  // as the game numbers its moves; the FEN's refusal or the variant's name
  // for a game that cannot start (game_start.h).
  std::string message;
};

// 'Bad move: (<n>.<token>)' for White's ply, 'Bad move: (<n>...<token>)' for
// Black's, ply counted from the initial position.
std::string BadMoveMessage(std::int16_t ply, std::string_view token);

// Sets the position up for the game (game_start.h), calls onStart(start,
// position), splits the moves into at most plyLimit tokens and plays them,
// calling onPly(ply, position) after every ply played; ply 1 is the game's
// first move, whatever its number and side.
template <class OnStart, class OnPly>
ReplayOutcome ReplayPlies(Position& position, ReplayWorkArea& work, std::int16_t plyLimit,
                          const GameView& game, OnStart&& onStart, OnPly&& onPly) {
  ReplayOutcome outcome;
  StartFailure failure = StartFailure::None;
  if (!SetUpGameStart(position, game.text, outcome.start, outcome.message, failure)) {
    outcome.ok = false;
    outcome.failure = failure == StartFailure::OtherVariant ? ReplayFailure::OtherVariant
                                                            : ReplayFailure::BadPosition;
    return outcome;
  }
  onStart(static_cast<const GameStart&>(outcome.start), static_cast<const Position&>(position));
  outcome.plyCount = SplitMoveText(plyLimit, game.text, game.moveOneOffset, game.moveTextLength,
                                   work, outcome.start.side);
  const auto before = static_cast<std::int16_t>(outcome.start.PliesBefore());
  for (std::int16_t ply = 1; ply <= outcome.plyCount; ++ply) {
    const std::string_view token = work.moveTokens[static_cast<std::size_t>(ply)].View();
    if (!ApplyMoveToken(position, token)) {
      outcome.ok = false;
      outcome.failure = ReplayFailure::BadMove;
      outcome.message = BadMoveMessage(static_cast<std::int16_t>(ply + before), token);
      return outcome;
    }
    onPly(ply, static_cast<const Position&>(position));
    outcome.playedPlies = ply;
  }
  return outcome;
}

// ReplayPlies without a look at the start.
template <class OnPly>
ReplayOutcome ReplayPlies(Position& position, ReplayWorkArea& work, std::int16_t plyLimit,
                          const GameView& game, OnPly&& onPly) {
  return ReplayPlies(
      position, work, plyLimit, game, [](const GameStart&, const Position&) {},
      std::forward<OnPly>(onPly));
}

// ReplayPlies into snapshots: snapshot k - 1 receives the board after ply k
// (without en-passant marks). At most as many plies as snapshots are
// replayed.
ReplayOutcome ReplayGame(Position& position, ReplayWorkArea& work, std::int16_t plyLimit,
                         const GameView& game, std::span<BoardSnapshot> snapshots);

// The one position and the work areas of the replay, made once and used for
// every game of a file. ErrorReporter must exist while it replays.
class GameReplayer {
 public:
  GameReplayer();
  GameReplayer(const GameReplayer&) = delete;
  GameReplayer& operator=(const GameReplayer&) = delete;

  // ReplayGame on this replayer's position, work area and snapshots; at most
  // kMaxReplayPlies plies.
  ReplayOutcome Replay(std::int16_t plyLimit, const GameView& game);
  // ReplayPlies on this replayer's position and work area.
  template <class OnPly>
  ReplayOutcome ReplayEach(std::int16_t plyLimit, const GameView& game, OnPly&& onPly) {
    return ReplayPlies(*position_, *work_, plyLimit, game, std::forward<OnPly>(onPly));
  }
  template <class OnStart, class OnPly>
  ReplayOutcome ReplayEach(std::int16_t plyLimit, const GameView& game, OnStart&& onStart,
                           OnPly&& onPly) {
    return ReplayPlies(*position_, *work_, plyLimit, game, std::forward<OnStart>(onStart),
                       std::forward<OnPly>(onPly));
  }
  // Snapshot k - 1 is the board after ply k of the last game replayed.
  const std::vector<BoardSnapshot>& Snapshots() const { return snapshots_; }

 private:
  std::unique_ptr<Position> position_;
  std::unique_ptr<ReplayWorkArea> work_;
  std::vector<BoardSnapshot> snapshots_;
};

}  // namespace zorvex
