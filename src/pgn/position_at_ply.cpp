/*
 * Finds the position after a given ply by replaying the game from its start, together with the FEN
 * fields that a board alone does not tell. FenTrail keeps the last FenPosition and derives the
 * next by comparing boards, so Start must run before After, and After once per ply in order.
 * ReplayToPly feeds it through the two callbacks of ReplayPlies.
 */
#include "pgn/position_at_ply.h"

#include <memory>

#include "pgn/replay.h"

namespace zorvex {

namespace {

// The FEN fields that only a replay from the start knows.
class FenTrail {
 public:
  void Start(std::string_view text, const GameStart& start, const Position& position) {
    start_ = start;
    // The clock stays 0 unless the game is set up and its FEN tag reads without error.
    std::int32_t clock = 0;
    if (start.setUp) {
      FenPosition tagged;
      std::string reason;
      if (ReadFen(ReadStartTags(text).fen, tagged, reason)) clock = tagged.halfMoveClock;
    }
    fen_ = FenPositionOf(position, clock, start.moveNumber);
  }

  // After ply `ply`: a capture or a pawn's move sets the clock back to 0.
  void After(std::int16_t ply, const Position& position) {
    // Comparing pawns as well catches quiet pawn moves and promotions, which leave the piece count
    // unchanged.
    const bool reset = PieceCount(position.board) < PieceCount(fen_.board) ||
                       !SamePawns(position.board, fen_.board);
    const std::int32_t clock = reset ? 0 : fen_.halfMoveClock + 1;
    const std::int32_t plies = start_.PliesBefore() + ply;
    // With no plies before the start, ply 1 gives 1 / 2 + 1 = move 1 and ply 2 gives move 2.
    FenPosition now = FenPositionOf(position, clock, plies / 2 + 1);
    for (std::size_t side = 0; side < 2; ++side) {
      // A rook entry that was 0 stays 0, even if the new board alone would suggest otherwise.
      if (fen_.rooks[side].queenSide == 0) now.rooks[side].queenSide = 0;
      if (fen_.rooks[side].kingSide == 0) now.rooks[side].kingSide = 0;
    }
    fen_ = now;
  }

  const FenPosition& Fen() const { return fen_; }

 private:
  static int PieceCount(const std::array<BoardSquare, 64>& board) {
    int count = 0;
    for (const BoardSquare& square : board) count += square.HoldsPiece() ? 1 : 0;
    return count;
  }
  static bool SamePawns(const std::array<BoardSquare, 64>& a,
                        const std::array<BoardSquare, 64>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      if ((a[i].piece == kPawn) != (b[i].piece == kPawn)) return false;
      if (a[i].piece == kPawn && a[i].colour != b[i].colour) return false;
    }
    return true;
  }

  GameStart start_;
  FenPosition fen_;
};

}  // namespace

bool ReplayToPly(const GameView& game, std::int16_t ply, Position& position, PlyPosition& at) {
  FenTrail trail;
  at.move.clear();
  if (ply <= 0) {
    std::string message;
    StartFailure failure = StartFailure::None;
    const bool ok = SetUpGameStart(position, game.text, at.start, message, failure);
    if (ok) trail.Start(game.text, at.start, position);
    at.fen = trail.Fen();
    return ok;
  }
  auto work = std::make_unique<ReplayWorkArea>();
  const ReplayOutcome outcome = ReplayPlies(
      position, *work, ply, game,
      [&](const GameStart& start, const Position& now) { trail.Start(game.text, start, now); },
      [&](std::int16_t played, const Position& now) { trail.After(played, now); });
  at.start = outcome.start;
  at.fen = trail.Fen();
  // A game shorter than ply fails here, with at.start and at.fen already filled and at.move empty.
  if (!outcome.ok || outcome.playedPlies < ply) return false;
  at.move = work->moveTokens[static_cast<std::size_t>(ply)].View();
  return true;
}

}  // namespace zorvex
