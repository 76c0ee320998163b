/*
 * Checks the basic state of a position: what Reset restores, how the board is copied into a flat
 * snapshot, how stored candidates are handed out and which broken rule is reported. Snapshots hold
 * three bytes for each square and can hide or show en-passant marks. Several tests first disturb
 * the position by moves or direct writes, so that the call under test has something to change or
 * report.
 */
#include "chess/position.h"

#include <gtest/gtest.h>

#include <array>

#include "support/chess/position_setup.h"

namespace zorvex {
namespace {

using testing::PlayMoves;
using testing::TestPosition;

// Gathers piece, colour and mark into an array, so that one comparison covers the whole square.
std::array<int, 3> SquareBytes(const BoardSnapshot& s, int file, int rank) {
  return {s.Piece(file, rank), s.Colour(file, rank), s.EpMark(file, rank)};
}

TEST(PositionReset, CopyBoardShowsTheInitialPositionInBindingByteOrder) {
  TestPosition pos;
  // Moves are played first so that Reset has pieces, marks and a ply count to undo.
  ASSERT_TRUE(PlayMoves(pos, "1.e4 e5 2.Nf3"));
  pos.Reset();
  BoardSnapshot s;
  pos.CopyBoard(true, s);
  // Files run fastest, then ranks, with three bytes a square. The king on e1 is at 4 * 3 = 12, a2
  // at 8 * 3 = 24, and the black queen on d8 at (7 * 8 + 3) * 3 = 177.
  EXPECT_EQ((std::array<int, 3>{s.bytes[0], s.bytes[1], s.bytes[2]}),
            (std::array<int, 3>{4, 1, 0}));
  EXPECT_EQ((std::array<int, 3>{s.bytes[12], s.bytes[13], s.bytes[14]}),
            (std::array<int, 3>{6, 1, 0}));
  EXPECT_EQ((std::array<int, 3>{s.bytes[24], s.bytes[25], s.bytes[26]}),
            (std::array<int, 3>{1, 1, 0}));
  EXPECT_EQ((std::array<int, 3>{s.bytes[177], s.bytes[178], s.bytes[179]}),
            (std::array<int, 3>{5, 2, 0}));
  // From the first byte of a3 up to the one before a7, which covers the four empty ranks.
  for (std::size_t i = BoardSnapshot::Index(1, 3, 0); i < BoardSnapshot::Index(1, 7, 0); ++i) {
    EXPECT_EQ(s.bytes[i], 0) << "byte " << i;
  }
  const std::array<int, 8> backRank{4, 2, 3, 5, 6, 3, 2, 4};
  for (int file = 1; file <= 8; ++file) {
    EXPECT_EQ(SquareBytes(s, file, 1), (std::array<int, 3>{backRank[file - 1], 1, 0}));
    EXPECT_EQ(SquareBytes(s, file, 2), (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(SquareBytes(s, file, 7), (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(SquareBytes(s, file, 8), (std::array<int, 3>{backRank[file - 1], 2, 0}));
  }
  EXPECT_EQ(pos.plyCount, 0);
  EXPECT_EQ(pos.castlingFlags[0].kingMoved || pos.castlingFlags[1].kingMoved, false);
  // Reset leaves the king cache empty; the next attack test looks the kings up again.
  EXPECT_EQ(pos.kingSquare[0], Square{});
  EXPECT_EQ(pos.BrokenInvariant(), nullptr);
}

TEST(PositionReset, ClearsFlagsPlyCountAndTheMoveVerdict) {
  TestPosition pos;
  ASSERT_TRUE(PlayMoves(pos, "1.Nf3 Nf6 2.g3 g6 3.Bg2 Bg7 4.O-O O-O"));
  // An unreadable token leaves an error and the invalid flag behind, so there is a verdict to
  // clear.
  ASSERT_FALSE(pos.ParseMove("Zz9"));
  pos.Reset();
  EXPECT_EQ(pos.plyCount, 0);
  EXPECT_FALSE(pos.move.invalid);
  EXPECT_EQ(pos.move.error, kNoMoveError);
  for (const CastlingFlags& f : pos.castlingFlags) {
    EXPECT_FALSE(f.castled || f.kingMoved || f.aRookMoved || f.hRookMoved);
  }
}

TEST(CopyBoard, ShowsTheEnPassantMarkOnlyWhenAskedTo) {
  TestPosition pos;
  ASSERT_TRUE(PlayMoves(pos, "1.e4"));
  BoardSnapshot cleared;
  BoardSnapshot marked;
  pos.CopyBoard(true, cleared);
  pos.CopyBoard(false, marked);
  // Hiding the mark also hides its colour, so the square looks like any other empty one.
  EXPECT_EQ(SquareBytes(cleared, 5, 3), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(SquareBytes(marked, 5, 3), (std::array<int, 3>{0, 1, 1}));
  EXPECT_EQ(SquareBytes(marked, 5, 4), (std::array<int, 3>{1, 1, 0}));

  ASSERT_TRUE(PlayMoves(pos, "h5"));
  // The snapshots are reused on purpose: the old mark on e3 must be overwritten, not just the new
  // one on h6 added.
  pos.CopyBoard(false, marked);
  pos.CopyBoard(true, cleared);
  EXPECT_EQ(SquareBytes(marked, 5, 3), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(SquareBytes(marked, 8, 6), (std::array<int, 3>{0, 2, 1}));
  EXPECT_EQ(SquareBytes(cleared, 8, 6), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(SquareBytes(cleared, 8, 5), (std::array<int, 3>{1, 2, 0}));
}

TEST(GetCandidates, HandsBackTheStoredList) {
  TestPosition pos;
  pos.candidateCount = 2;
  pos.candidates[0] = {6, 3};
  pos.candidates[1] = {2, 1};
  std::int16_t count = 0;
  CandidateList list{};
  pos.GetCandidates(count, list);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(list[0], (Square{6, 3}));
  EXPECT_EQ(list[1], (Square{2, 1}));
}

TEST(PositionInvariant, NamesTheFirstBrokenRule) {
  TestPosition pos;
  EXPECT_EQ(pos.BrokenInvariant(), nullptr);
  // Taking the king off e1 leaves White without one.
  pos.At(5, 1) = BoardSquare{};
  EXPECT_STREQ(pos.BrokenInvariant(), "not exactly one king per side");
  // Without this reset the missing king would be reported again, since only the first broken rule
  // is named.
  pos.Reset();
  // The fields are piece, colour and mark. A mark on an empty square is accepted even though no
  // pawn stands on e4.
  pos.At(5, 3) = {kNoPiece, kWhite, 1};
  EXPECT_EQ(pos.BrokenInvariant(), nullptr);
  pos.At(5, 3).piece = kKnight;
  EXPECT_STREQ(pos.BrokenInvariant(), "an en-passant mark on an occupied square");
}

}  // namespace
}  // namespace zorvex
