/*
 * Replays whole games with ReplayGame and checks the outcome, the snapshots and the wording of
 * bad-move messages. Replayer builds the stored text from moves and result and keeps the position,
 * work area and snapshots between calls, which lets a test replay a second game over the leftovers
 * of a first.
 */
#include "pgn/replay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorvex {
namespace {

struct Replayer {
  Replayer() { position.Initialize(); }

  ReplayOutcome Replay(const std::string& moves, const std::string& result,
                       std::int16_t plyLimit = kMaxReplayPlies) {
    // The tag line with its CR is 15 characters, which is the offset of move 1. Leaving out the
    // result and the blank before it gives the length: for "1.e4" and "1-0", 23 - 15 - 3 - 1 = 4.
    text = "[Event \"Test\"]\r" + moves + " " + result;
    GameView game;
    game.text = text;
    game.moveOneOffset = 15;
    game.moveTextLength = static_cast<std::int32_t>(text.size() - 15 - result.size() - 1);
    return ReplayGame(position, *work, plyLimit, game, snapshots);
  }

  Position position;
  std::unique_ptr<ReplayWorkArea> work = std::make_unique<ReplayWorkArea>();
  // Slot n - 1 holds the board after ply n; there is one slot for each ply the default limit
  // allows.
  std::vector<BoardSnapshot> snapshots = std::vector<BoardSnapshot>(kMaxReplayPlies);
  std::string text;
};

// Odd moves bring the knights out and even ones take them home, so any number of moves stays
// legal. Needs at least one move, as the last blank is cut off.
std::string RepeatedKnightMoves(int fullMoves) {
  std::string moves;
  for (int n = 1; n <= fullMoves; ++n) {
    const bool out = n % 2 == 1;
    moves += std::to_string(n) + (out ? ".Nf3 Nf6 " : ".Ng1 Ng8 ");
  }
  moves.pop_back();
  return moves;
}

TEST(ReplayGame, OneMove) {
  Replayer r;
  const ReplayOutcome outcome = r.Replay("1.e4", "1-0");
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.plyCount, 1);
  EXPECT_EQ(outcome.playedPlies, 1);
  EXPECT_EQ(r.snapshots[0].Piece(5, 4), kPawn);
  EXPECT_EQ(r.snapshots[0].EpMark(5, 3), 0) << "snapshots never show en-passant marks";
}

TEST(ReplayGame, PlyLimitStopsTheReplay) {
  Replayer r;
  const ReplayOutcome outcome = r.Replay(RepeatedKnightMoves(30), "1/2-1/2", 10);
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.plyCount, 10);
  EXPECT_EQ(outcome.playedPlies, 10);
  EXPECT_EQ(r.position.plyCount, 10);
  // The same Replayer again: neither the limit of 10 nor the earlier count carries over.
  EXPECT_EQ(r.Replay(RepeatedKnightMoves(30), "1/2-1/2").plyCount, 60);
}

TEST(ReplayGame, MoveNumberAtALineEndJoinsTheNextLine) {
  Replayer joined, together;
  const ReplayOutcome a = joined.Replay("1.e4 e5 2.\rNf3 Nc6", "*");
  const ReplayOutcome b = together.Replay("1.e4 e5 2.Nf3 Nc6", "*");
  ASSERT_TRUE(a.ok);
  ASSERT_EQ(a.plyCount, 4);
  EXPECT_EQ(joined.snapshots[3].bytes, together.snapshots[3].bytes);
  EXPECT_EQ(b.plyCount, 4);
}

TEST(ReplayGame, BadMovesAreNamedWithTheirMoveNumber) {
  struct Case {
    const char* moves;
    const char* message;
    int played;
  } cases[] = {
      {"1.e4 e5 2.Nf3 {a good move} Nc6", "Bad move: (2...{a)", 3},
      {"1.e4 e5 2.Ke3", "Bad move: (2.Ke3)", 2},
      {"1.Zf3", "Bad move: (1.Zf3)", 0},
  };
  // The number follows from the plies played: after 3, the next is 3 / 2 + 1 = 2 and Black's, so
  // "2..." stands before the rejected word.
  for (const Case& c : cases) {
    Replayer r;
    const ReplayOutcome outcome = r.Replay(c.moves, "1-0");
    EXPECT_FALSE(outcome.ok) << c.moves;
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(outcome.playedPlies, c.played);
  }
}

TEST(ReplayGame, EveryGameStartsFromTheInitialPosition) {
  Replayer r;
  ASSERT_TRUE(r.Replay("1.d4 d5", "*").ok);
  const ReplayOutcome second = r.Replay("1.e4 e5", "*");
  ASSERT_TRUE(second.ok);
  EXPECT_EQ(r.snapshots[1].Piece(4, 2), kPawn) << "d2 pawn back home";
}

}  // namespace
}  // namespace zorvex
