/*
 * Checks what making a move does to the board, castling flags, ply count and history. Most tests
 * play move text from the initial or a given position and then inspect squares or the placement
 * string. The rejection test calls ParseMove, CheckMove and MakeMove in that order, because wrong
 * check or mate marks come to light only in the last step. A snapshot taken beforehand shows that
 * a rejected move is taken back completely.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "chess/position.h"
#include "support/chess/position_setup.h"

namespace zorvex {
namespace {

using testing::Placement;
using testing::PlayMoves;
using testing::PlayStrict;
using testing::SetUpPosition;
using testing::TestPosition;

// What a rejected move must leave exactly as it was.
struct Kept {
  std::array<BoardSquare, 64> board;
  std::int16_t plyCount;
  std::array<CastlingFlags, 2> flags;

  // Copies the values, so later changes to the position do not reach the snapshot.
  explicit Kept(const Position& pos)
      : board(pos.board), plyCount(pos.plyCount), flags(pos.castlingFlags) {}
  ::testing::AssertionResult Same(const Position& pos) const {
    // Comparing raw bytes covers the piece, colour and en-passant mark of all squares at once.
    if (std::memcmp(board.data(), pos.board.data(), sizeof board) != 0) {
      return ::testing::AssertionFailure() << "board changed to " << Placement(pos);
    }
    if (plyCount != pos.plyCount) return ::testing::AssertionFailure() << "ply count changed";
    if (std::memcmp(&flags, &pos.castlingFlags, sizeof flags) != 0) {
      return ::testing::AssertionFailure() << "castling flags changed";
    }
    return ::testing::AssertionSuccess();
  }
};

TEST(MakeMove, EnPassantCaptureRemovesThePassedPawn) {
  TestPosition pos;
  ASSERT_TRUE(PlayMoves(pos, "1.e4 Nf6 2.e5 d5 3.exd6"));
  // The captured pawn stood on d5, file 4 and rank 5, while the capturing pawn lands on d6.
  EXPECT_EQ(pos.move.epVictim, 54);
  EXPECT_FALSE(pos.At(4, 5).HoldsPiece());
  EXPECT_EQ(pos.At(4, 5).colour, kNoColour);
  EXPECT_TRUE(pos.At(4, 6).Holds(kPawn, kWhite));
  // The double step to d5 had marked d6; the mark must go once a pawn stands there, as an occupied
  // square may not carry one.
  EXPECT_EQ(pos.At(4, 6).epMark, 0);
  EXPECT_EQ(Placement(pos), "rnbqkb1r/ppp1pppp/3P1n2/8/8/8/PPPP1PPP/RNBQKBNR");
  // History counts plies from 0, so White's third move is entry 4.
  EXPECT_EQ(pos.history[4].epVictim, 54);
}

TEST(MakeMove, AnOrdinaryCaptureIsNoEnPassant) {
  TestPosition pos;
  ASSERT_TRUE(PlayMoves(pos, "1.e4 d5 2.exd5"));
  // The pawn on d5 has just made a double step, but it is taken on its own square and not through
  // the mark on d6.
  EXPECT_EQ(pos.move.epVictim, 0);
  EXPECT_EQ(Placement(pos), "rnbqkbnr/ppp1pppp/8/3P4/8/8/PPPP1PPP/RNBQKBNR");
}

TEST(MakeMove, TheMarkLivesForOnePly) {
  TestPosition pos;
  ASSERT_TRUE(PlayMoves(pos, "1.e4"));
  // The mark sits on the square passed over, e3, and carries the colour of the side that moved
  // although no piece stands there.
  EXPECT_EQ(pos.At(5, 3).epMark, 1);
  EXPECT_EQ(pos.At(5, 3).colour, kWhite);
  ASSERT_TRUE(PlayMoves(pos, "e5"));
  // Black's double step has to clear White's mark as well as set its own on e6.
  EXPECT_EQ(pos.At(5, 3).epMark, 0);
  EXPECT_EQ(pos.At(5, 3).colour, kNoColour);
  EXPECT_EQ(pos.At(5, 6).epMark, 1);
  EXPECT_EQ(pos.At(5, 6).colour, kBlack);
  ASSERT_TRUE(PlayMoves(pos, "Nf3"));
  EXPECT_EQ(pos.At(5, 6).epMark, 0);
}

// After e4 f6 the diagonal from h5 to e8 is open, so Qh5 gives check and needs one plus sign; two
// are refused because g6 can block. After e4 e5 the pawn on f7 still closes that diagonal, and the
// plus sign itself is the error.
TEST(MakeMove, AMoveRejectedForItsMarksLeavesThePositionAsItWas) {
  struct Case {
    const char* fen;
    const char* moves;
    const char* token;
    MoveError error;
    // A move that must succeed from the same position after the rejection.
    const char* accepted;
  } cases[] = {
      {"startpos", "e4 f6", "Qh5", kCheckNotMarked, "Qh5+"},
      {"startpos", "e4 e5", "Qh5+", kCheckMarkWithoutCheck, "Qh5"},
      {"startpos", "e4 e5 Qh5 Nc6 Bc4 Nf6", "Qxf7+", kMateNotMarked, "Qxf7++"},
      {"startpos", "e4 e5 Qh5 Nc6 Bc4 Nf6", "Qxf7", kCheckNotMarked, "Qxf7++"},
      {"startpos", "e4 f6", "Qh5++", kMateMarkWithoutMate, "Qh5+"},
      {"startpos", "d3 e5 Kd2 Bb4+", "Nf3", kOwnKingAttacked, "c3"},
      {"4k3/8/8/8/8/8/8/R3K2R w KQ -", "", "O-O", kNoMoveError, "O-O"},
      {"5k2/8/8/8/8/8/8/4K2R w K -", "", "O-O", kCheckNotMarked, "O-O+"},
      {"4k3/8/8/8/8/8/7r/4K3 w - -", "", "Kf2", kOwnKingAttacked, "Kf1"},
      {"4k3/8/8/8/8/8/8/4K2R w K -", "", "Kf1", kNoMoveError, "Kf1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    TestPosition pos;
    ASSERT_TRUE(SetUpPosition(pos, c.fen));
    ASSERT_TRUE(PlayMoves(pos, c.moves));
    // Taken after the preparing moves and before parsing, so it holds the state to which MakeMove
    // must return.
    const Kept kept(pos);
    ASSERT_TRUE(pos.ParseMove(c.token));
    // CheckMove passes in all rows, even those that leave the own king attacked; MakeMove finds
    // that fault too.
    ASSERT_TRUE(pos.CheckMove());
    pos.MakeMove();
    EXPECT_EQ(pos.move.error, c.error);
    // In these rows the move has already been made, so there is nothing to compare or play again.
    if (c.error == kNoMoveError) continue;
    EXPECT_TRUE(pos.move.invalid);
    EXPECT_TRUE(kept.Same(pos));
    // Playing the accepted move on the same position shows that the rejection left it usable, and
    // the ply count then grows by exactly one.
    EXPECT_TRUE(PlayStrict(pos, c.accepted)) << c.accepted << " code " << int{pos.move.error};
    EXPECT_EQ(pos.plyCount, kept.plyCount + 1);
  }
}

TEST(MakeMove, CastlingMovesKingAndRookAndRecordsOnlyCastled) {
  TestPosition pos;
  ASSERT_TRUE(PlayMoves(pos, "1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 4.O-O"));
  EXPECT_TRUE(pos.At(7, 1).Holds(kKing, kWhite));
  EXPECT_TRUE(pos.At(6, 1).Holds(kRook, kWhite));
  EXPECT_FALSE(pos.At(5, 1).HoldsPiece());
  EXPECT_FALSE(pos.At(8, 1).HoldsPiece());
  const CastlingFlags& white = pos.castlingFlags[0];
  EXPECT_TRUE(white.castled);
  // Castling moves both king and rook but sets only the castled flag; the moved flags stay false.
  EXPECT_FALSE(white.kingMoved);
  EXPECT_FALSE(white.hRookMoved);
  EXPECT_FALSE(white.aRookMoved);
  ASSERT_TRUE(PlayMoves(pos, "4...Nf6 5.d3 O-O"));
  EXPECT_TRUE(pos.castlingFlags[1].castled);
  EXPECT_EQ(Placement(pos), "r1bq1rk1/pppp1ppp/2n2n2/2b1p3/2B1P3/3P1N2/PPP2PPP/RNBQ1RK1");
}

TEST(MakeMove, QueenSideCastlingMovesTheRookFromA) {
  TestPosition pos;
  // The pawn on d7 shields d8 from White's rook after it lands on d1. Without it Black's king
  // would have to cross an attacked square.
  ASSERT_TRUE(SetUpPosition(pos, "r3k3/3p4/8/8/8/8/8/R3K3 w Qq -"));
  ASSERT_TRUE(PlayMoves(pos, "O-O-O O-O-O"));
  EXPECT_EQ(Placement(pos), "2kr4/3p4/8/8/8/8/8/2KR4");
}

TEST(MakeMove, RookAndKingMovesSetTheirFlags) {
  struct Case {
    const char* moves;
    // The values stand in the order castled, kingMoved, aRookMoved, hRookMoved. Once a side has
    // castled, later rook moves add no flag: after O-O-O+, Rh2 leaves hRookMoved false.
    CastlingFlags white;
  } cases[] = {
      {"Rb1", {false, false, true, false}},
      {"Rh2", {false, false, false, true}},
      {"Kd1", {false, true, false, false}},
      {"O-O Kc8 Rb1", {true, false, false, false}},
      {"O-O-O+ Ke7 Rh2", {true, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves);
    TestPosition pos;
    ASSERT_TRUE(SetUpPosition(pos, "3k4/8/8/8/8/8/8/R3K2R w KQ -"));
    ASSERT_TRUE(PlayMoves(pos, c.moves));
    const CastlingFlags& f = pos.castlingFlags[0];
    EXPECT_EQ(f.castled, c.white.castled);
    EXPECT_EQ(f.kingMoved, c.white.kingMoved);
    EXPECT_EQ(f.aRookMoved, c.white.aRookMoved);
    EXPECT_EQ(f.hRookMoved, c.white.hRookMoved);
  }
}

TEST(MakeMove, PromotionPlacesTheChosenPiece) {
  TestPosition pos;
  ASSERT_TRUE(SetUpPosition(pos, "1r2k3/P7/8/8/8/8/8/4K3 w - -"));
  // The pawn takes the rook on b8 and becomes a knight there, which does not attack e8, so no
  // check mark is needed.
  ASSERT_TRUE(PlayMoves(pos, "axb8=N"));
  EXPECT_EQ(Placement(pos), "1N2k3/8/8/8/8/8/8/4K3");
}

TEST(MakeMove, FillsTheHistoryToItsLastEntryAndNoFurther) {
  TestPosition pos;
  // Each round is four plies and restores the initial placement, so 100 rounds give 400 plies,
  // exactly the size of the history.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(PlayMoves(pos, "Nf3 Nf6 Ng1 Ng8"));
  EXPECT_EQ(pos.plyCount, kHistorySize);
  const Move& last = pos.history[kHistorySize - 1];
  // The last entry is Black's knight going back from f6 to g8.
  EXPECT_EQ(last.side, kBlack);
  EXPECT_EQ((Square{last.fromFile, last.fromRank}), (Square{6, 6}));
  EXPECT_EQ((Square{last.toFile, last.toRank}), (Square{7, 8}));
  // A move past the end of the history is made but not recorded.
  ASSERT_TRUE(PlayMoves(pos, "e4"));
  EXPECT_EQ(pos.plyCount, kHistorySize + 1);
  // The pawn move ends on rank 4, so a rank of 8 shows that the last entry was not overwritten.
  EXPECT_EQ(pos.history[kHistorySize - 1].toRank, 8);
  EXPECT_TRUE(pos.At(5, 4).Holds(kPawn, kWhite));
}

}  // namespace
}  // namespace zorvex
