/*
 * Checks how CheckMove turns a parsed move into a full one by finding its origin square, or names
 * the rule it breaks. A large table covers single faults, and a second one covers moves that two
 * or more pieces could make. For two candidates, CheckMove adds a hint to the move text and tries
 * one after the other, accepting the first that passes. The tests call ParseMove before CheckMove
 * and confirm that the board is unchanged afterwards, since only MakeMove or the play helper makes
 * the move for good.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chess/position.h"
#include "support/chess/position_setup.h"

namespace zorvex {
namespace {

using testing::PlayMoves;
using testing::SetUpPosition;
using testing::TestPosition;

struct CheckCase {
  const char* name;
  const char* fen;    // "startpos" or placement, side, castling, en passant
  const char* moves;  // played first
  const char* token;
  // The exact fault matters, because one move can break several rules and the order of the checks
  // decides which is named.
  MoveError error;
  Square origin;  // expected origin, (0, 0) when not checked
};

// Some rows fix which fault wins. K1e3 is refused for its needless hint although the king could
// not reach e3 anyway, while Ke3 is refused for the distance. A hint that fits none of the
// candidates, as in R2a3 with rooks on a1 and a5, gives kSquareOffBoard. For queen-side castling
// b1 must be empty but may be attacked, because the king only crosses d1 on its way to c1.
const CheckCase kCheckCases[] = {
    // Pawn advances.
    {"single step", "startpos", "", "e3", kNoMoveError, {5, 2}},
    {"double step", "startpos", "", "e4", kNoMoveError, {5, 2}},
    {"black double step", "startpos", "e4", "d5", kNoMoveError, {4, 7}},
    {"three squares", "startpos", "", "e5", kPawnNotOnStartRank, {}},
    {"onto own pawn", "startpos", "", "e2", kPawnTargetOccupied, {}},
    {"over a knight",
     "rnbqkbnr/pppppppp/8/8/8/4N3/PPPPPPPP/R1BQKB1R w KQkq -",
     "",
     "e4",
     kWayBlocked,
     {}},
    {"behind an enemy pawn", "4k3/8/8/8/8/4p3/8/4K3 w - -", "", "e4", kWayBlocked, {}},
    {"no pawn on the start rank", "4k3/8/8/8/8/8/8/4K3 w - -", "", "e4", kNoPawnOnOrigin, {}},
    // Pawn captures.
    {"capture", "startpos", "e4 d5", "exd5", kNoMoveError, {5, 4}},
    {"capture on an empty square", "startpos", "e4 d5", "exf5", kCaptureOnEmptySquare, {}},
    {"black capture", "startpos", "e4 e5 d4", "exd4", kNoMoveError, {5, 5}},
    {"capture of an own piece", "startpos", "e3 e5", "dxe3", kTargetHoldsOwnPiece, {}},
    {"capture from no pawn", "startpos", "e4 d5", "cxd5", kNoPawnOnOrigin, {}},
    {"capture not from an adjacent file",
     "4k3/8/8/2p5/P7/8/8/4K3 w - -",
     "",
     "axc5",
     kNoPieceReachesTarget,
     {}},
    {"en passant", "startpos", "e4 a6 e5 d5", "exd6", kNoMoveError, {5, 5}},
    {"no en passant after a knight move",
     "startpos",
     "e4 a6 e5 Nf6",
     "exd6",
     kCaptureOnEmptySquare,
     {}},
    {"own en-passant mark",
     "4k3/8/8/8/4P3/8/3P4/4K3 w - e3",
     "",
     "dxe3",
     kCaptureOnEmptySquare,
     {}},
    {"black pawn on the wrong rank for en passant", "startpos", "e4", "dxe3", kNoPawnOnOrigin, {}},
    // Promotion.
    {"promotion missing", "3k4/4P3/8/8/8/8/8/K7 w - -", "", "e8", kPromotionMissing, {5, 7}},
    {"promotion", "3k4/4P3/8/8/8/8/8/K7 w - -", "", "e8=Q+", kNoMoveError, {5, 7}},
    {"promotion too early", "4k3/8/4P3/8/8/8/8/K7 w - -", "", "e7=Q", kPromotionNotOnLastRank, {}},
    {"promotion on a piece move", "startpos", "", "Nf3=Q", kPromotionOnPieceMove, {}},
    {"promotion on castling", "startpos", "", "O-O=Q", kPromotionOnPieceMove, {}},
    {"capture promotion missing",
     "3rk3/4P3/8/8/8/8/8/K7 w - -",
     "",
     "exd8",
     kPromotionMissing,
     {5, 7}},
    // Knights and kings.
    {"knight", "startpos", "", "Nf3", kNoMoveError, {7, 1}},
    {"needless knight hint", "startpos", "", "Ngf3", kNeedlessDisambiguation, {7, 1}},
    {"needless wrong knight hint", "startpos", "", "Nbf3", kNeedlessDisambiguation, {7, 1}},
    {"no knight reaches", "startpos", "", "Nd4", kNoPieceReachesTarget, {}},
    {"knight onto own pawn", "startpos", "", "Nd2", kTargetHoldsOwnPiece, {}},
    {"knight takes nothing", "startpos", "", "Nxf3", kCaptureOnEmptySquare, {}},
    {"capture not marked", "startpos", "Nf3 e5 Nc3 e4", "Ne4", kCaptureNotMarked, {}},
    {"king", "startpos", "e4 e5", "Ke2", kNoMoveError, {5, 1}},
    {"king with a hint", "startpos", "e4 e5", "Kee2", kNeedlessDisambiguation, {5, 1}},
    {"king far away", "startpos", "e4 e5", "Ke3", kNoPieceReachesTarget, {}},
    {"king far away with a hint", "startpos", "e4 e5", "K1e3", kNeedlessDisambiguation, {}},
    // Sliders.
    {"bishop blocked", "startpos", "", "Bc4", kWayBlocked, {}},
    {"bishop free", "startpos", "e4 e5", "Bc4", kNoMoveError, {6, 1}},
    {"no bishop on the lines", "startpos", "e4 e5", "Bh4", kNoPieceReachesTarget, {}},
    {"queen diagonal", "startpos", "e4 e5", "Qh5", kNoMoveError, {4, 1}},
    {"rook blocked", "startpos", "", "Ra3", kWayBlocked, {}},
    {"rook ambiguous resolved", "4k3/8/8/R7/8/8/8/R3K3 w - -", "", "Ra3", kNoMoveError, {1, 5}},
    {"rook rank hint", "4k3/8/8/R7/8/8/8/R3K3 w - -", "", "R1a3", kNoMoveError, {1, 1}},
    {"rook hint matching no candidate",
     "4k3/8/8/R7/8/8/8/R3K3 w - -",
     "",
     "R2a3",
     kSquareOffBoard,
     {}},
    {"rook hint shared", "4k3/8/8/8/8/8/7K/R4R2 w - -", "", "R1d1", kHintDoesNotSeparate, {}},
    {"rook file hint", "4k3/8/8/8/8/8/7K/R4R2 w - -", "", "Rfd1", kNoMoveError, {6, 1}},
    {"capture off the board", "startpos", "", "exi5", kSquareOffBoard, {}},
    {"pawn off the board", "startpos", "", "e9", kSquareOffBoard, {}},
    // Castling.
    {"castling", "startpos", "e4 e5 Nf3 Nf6 Bc4 Bc5", "O-O", kNoMoveError, {5, 1}},
    {"castling queen side", "r3k3/8/8/8/8/8/8/R3K3 w Qq -", "", "O-O-O", kNoMoveError, {5, 1}},
    {"castling with a bishop on f1", "startpos", "Nf3 Nf6", "O-O", kCastlingPathOccupied, {5, 1}},
    {"castling with b1 occupied",
     "4k3/8/8/8/8/8/8/RN2K3 w Q -",
     "",
     "O-O-O",
     kCastlingPathOccupied,
     {}},
    {"castling after the king returned",
     "startpos",
     "e4 e5 Ke2 Ke7 Ke1 Ke8 Nf3 Nf6 Bc4 Bc5",
     "O-O",
     kCastlingRightLost,
     {5, 1}},
    {"castling after the rook returned",
     "4k3/8/8/8/8/8/8/4K2R w K -",
     "Rh2 Kd8 Rh1 Ke8",
     "O-O",
     kCastlingRightLost,
     {}},
    {"castling onto an attacked square",
     "4k3/8/8/8/8/8/6r1/4K2R w K -",
     "",
     "O-O",
     kCastlingThroughAttack,
     {}},
    {"castling through an attacked square",
     "4k3/8/8/8/8/8/5r2/4K2R w K -",
     "",
     "O-O",
     kCastlingThroughAttack,
     {}},
    {"castling with b1 attacked", "4k3/8/8/8/8/8/1r6/R3K3 w Q -", "", "O-O-O", kNoMoveError, {}},
    {"castling in check", "4k3/8/8/8/8/8/8/r3K2R w K -", "", "O-O", kOwnKingAttacked, {}},
    {"black castling", "r3k2r/8/8/8/8/8/8/4K3 b kq -", "", "O-O-O", kNoMoveError, {5, 8}},
};

TEST(CheckMove, FindsTheOriginOrNamesTheFault) {
  for (const CheckCase& c : kCheckCases) {
    SCOPED_TRACE(c.name);
    TestPosition pos;
    ASSERT_TRUE(SetUpPosition(pos, c.fen));
    ASSERT_TRUE(PlayMoves(pos, c.moves));
    // CheckMove may try moves on the board to settle an ambiguity, so a copy is kept to show that
    // they were undone.
    const auto board = pos.board;
    ASSERT_TRUE(pos.ParseMove(c.token)) << c.token;
    const bool ok = pos.CheckMove();
    EXPECT_EQ(pos.move.error, c.error) << c.token;
    EXPECT_EQ(ok, c.error == kNoMoveError);
    // The return value and the invalid flag must agree: one is always the opposite of the other.
    EXPECT_EQ(pos.move.invalid, !ok);
    // Failing rows can expect an origin too: e8 without a promotion piece is refused, yet the pawn
    // on e7 has already been found.
    if (c.origin.rank != 0) {
      EXPECT_EQ(pos.move.fromFile, c.origin.file) << c.token;
      EXPECT_EQ(pos.move.fromRank, c.origin.rank) << c.token;
    }
    EXPECT_EQ(0, std::memcmp(board.data(), pos.board.data(), sizeof board)) << c.token;
  }
}

TEST(CheckMove, CastlingSetsKingSquaresOnTheBackRank) {
  TestPosition pos;
  ASSERT_TRUE(SetUpPosition(pos, "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -"));
  ASSERT_TRUE(pos.ParseMove("O-O"));
  ASSERT_TRUE(pos.CheckMove());
  // ParseMove leaves all four coordinates of a castling move at 0. CheckMove fills in the king's
  // squares, here on rank 8 because Black is to move.
  EXPECT_EQ((Square{pos.move.fromFile, pos.move.fromRank}), (Square{5, 8}));
  EXPECT_EQ((Square{pos.move.toFile, pos.move.toRank}), (Square{7, 8}));
}

struct TrialCase {
  const char* name;
  const char* fen;
  const char* token;
  MoveError error;
  // Rank 0 means that the origin is not compared, as in the rows that stay ambiguous.
  Square origin;
  const char* moveText;  // the last trial text read
};

// Knights on b1 and f3 both reach d2; the search meets f3 first.
const TrialCase kTrialCases[] = {
    {"first candidate passes",
     "4k3/8/8/8/8/5N2/8/1N2K3 w - -",
     "Nd2",
     kNoMoveError,
     {6, 3},
     "Nfd2"},
    {"pinned first candidate",
     "4k3/8/8/3b4/8/5N2/8/1N5K w - -",
     "Nd2",
     kNoMoveError,
     {2, 1},
     "Nbd2"},
    {"second gives an unmarked check",
     "8/8/8/3b4/2k5/5N2/8/1N5K w - -",
     "Nd2",
     kAmbiguousMove,
     {},
     "Nbd2"},
    {"second with its check mark",
     "8/8/8/3b4/2k5/5N2/8/1N5K w - -",
     "Nd2+",
     kNoMoveError,
     {2, 1},
     "Nbd2+"},
    {"rooks on one file", "4k3/8/8/R7/8/8/8/R3K3 w - -", "Ra3", kNoMoveError, {1, 5}, "R5a3"},
    {"three knights", "4k3/8/8/8/8/1N3N2/8/1N2K3 w - -", "Nd2", kAmbiguousMove, {}, "Nd2"},
};

// With the bishop on d5 and the king on h1, the knight on f3 is pinned, so Nfd2 fails and Nbd2 is
// tried. If the black king stands on c4, a knight on d2 gives check: plain Nd2 then fails both
// ways and is ambiguous, while Nd2+ succeeds from b1. Rooks on one file are told apart by rank, as
// in R5a3. Three candidates are not tried at all, so the text stays Nd2.
TEST(CheckMove, TriesBothCandidatesOfAnAmbiguousMove) {
  for (const TrialCase& c : kTrialCases) {
    SCOPED_TRACE(c.name);
    TestPosition pos;
    ASSERT_TRUE(SetUpPosition(pos, c.fen));
    const auto board = pos.board;
    const CastlingFlags flags = pos.castlingFlags[0];
    ASSERT_TRUE(pos.ParseMove(c.token));
    // The result is not tested here because the error code below already tells success from
    // failure.
    pos.CheckMove();
    EXPECT_EQ(pos.move.error, c.error);
    if (c.origin.rank != 0) {
      EXPECT_EQ((Square{pos.move.fromFile, pos.move.fromRank}), c.origin);
    }
    // The text keeps the hint of the last trial, even when that trial failed.
    EXPECT_EQ(pos.moveText, c.moveText);
    EXPECT_GE(pos.candidateCount, 2);
    // Trials must not count as plies, or the wrong side would be to move next.
    EXPECT_EQ(pos.plyCount, 0);
    EXPECT_EQ(pos.castlingFlags[0].castled, flags.castled);
    EXPECT_EQ(0, std::memcmp(board.data(), pos.board.data(), sizeof board));
  }
}

TEST(CheckMove, StoresTheCandidatesInSearchOrder) {
  TestPosition pos;
  ASSERT_TRUE(SetUpPosition(pos, "4k3/8/8/8/8/1N3N2/8/1N2K3 w - -"));
  ASSERT_TRUE(pos.ParseMove("Nd2"));
  // Three knights reach d2, which is too many for trials, but all of them are still stored in the
  // list.
  EXPECT_FALSE(pos.CheckMove());
  std::int16_t count = 0;
  CandidateList list{};
  pos.GetCandidates(count, list);
  // The count is asserted before the entries are read, since unused entries keep the zeros set
  // above.
  ASSERT_EQ(count, 3);
  EXPECT_EQ(list[0], (Square{6, 3}));
  EXPECT_EQ(list[1], (Square{2, 1}));
  EXPECT_EQ(list[2], (Square{2, 3}));

  // A move with a single candidate leaves the list alone.
  ASSERT_TRUE(pos.ParseMove("Kf1"));
  ASSERT_TRUE(pos.CheckMove());
  pos.GetCandidates(count, list);
  // The king move has only one origin, so the three knights of the earlier search are still there.
  EXPECT_EQ(count, 3);
}

TEST(CheckMove, TrialThenPlayMakesTheResolvedMove) {
  TestPosition pos;
  ASSERT_TRUE(SetUpPosition(pos, "4k3/8/8/3b4/8/5N2/8/1N5K w - -"));
  ASSERT_TRUE(PlayMoves(pos, "Nd2"));
  // The pinned knight is still on f3 and the one from b1 has moved, so the origin found by the
  // trial is the one that was played.
  EXPECT_EQ(testing::Placement(pos), "4k3/8/8/3b4/8/5N2/3N4/7K");
  // One ply in all: the trials made inside CheckMove are not counted on top of the real move.
  EXPECT_EQ(pos.plyCount, 1);
  EXPECT_EQ(pos.history[0].fromFile, 2);
}

// Both rooks reach d1 and the one on h1 is tried first. A trial that passes restores the board and
// the ply count, but its castling flag and its history entry at index 0 remain. A caller that
// stops after CheckMove therefore already sees hRookMoved set.
TEST(CheckMove, APassingTrialOfARookFromItsCornerSetsItsFlagLikeTheMove) {
  TestPosition pos;
  ASSERT_TRUE(SetUpPosition(pos, "4k3/8/8/8/8/8/6K1/R6R w KQ -"));
  ASSERT_TRUE(pos.ParseMove("Rd1"));
  ASSERT_TRUE(pos.CheckMove());
  EXPECT_EQ((Square{pos.move.fromFile, pos.move.fromRank}), (Square{8, 1}));
  EXPECT_EQ(pos.moveText, "Rhd1");
  EXPECT_TRUE(pos.castlingFlags[0].hRookMoved);
  // The rook on a1 was not needed, as the first trial passed, so its flag stays false.
  EXPECT_FALSE(pos.castlingFlags[0].aRookMoved);
  EXPECT_EQ(pos.plyCount, 0);
  EXPECT_EQ(pos.history[0].fromFile, 8);
}

}  // namespace
}  // namespace zorvex
