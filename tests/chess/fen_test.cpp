/*
 * Checks the way from FEN text to a playable position and back. ReadFen fills a FenPosition or
 * gives a reason for refusing, SetUp starts a game from what was read, moves are played on it, and
 * FenPositionOf with WriteFen turns the result into text again. Most of the tests run over tables
 * of cases, each traced by its name or its text. The reading of a FEN has to succeed before its
 * result is set up, so those steps are asserted and stop the test when they fail.
 */
#include "chess/fen.h"

#include <gtest/gtest.h>

#include "chess/position.h"
#include "support/chess/position_setup.h"

namespace zorvex {
namespace {

using testing::Placement;
using testing::PlayStrict;
using testing::TestPosition;

// The placement of a read position, as a FEN field.
std::string PlacementOf(const FenPosition& fen) {
  // Only the board is taken over. The side to move and the rights of this position stay those of a
  // fresh one and say nothing of the FEN.
  TestPosition pos;
  pos.board = fen.board;
  return Placement(pos);
}

TEST(ReadFen, PositionsToPlayFrom) {
  struct Case {
    const char* name;
    const char* fen;
    const char* placement;
    Colour side;
    // The files of the rooks that may still castle, the queen's side first, counted from 1 for the
    // a-file; 0 means no right on that wing. So {4, 7} stands for rooks on d and g, and {0, 8} for
    // a right with the h-rook alone.
    CastlingRooks white;
    CastlingRooks black;
    bool chess960;
    // File and rank, each from 1, so {5, 3} is e3. An empty one has rank 0 and means that the FEN
    // gives no square.
    Square enPassant;
    std::int32_t halfMoveClock;
    std::int32_t moveNumber;
  };
  // Whether a position is Chess960 follows from where king and rooks stand, not from how the
  // rights are written: HAha on the standard squares is the standard game, while KQkq with rooks
  // on d and g is Chess960. Missing clocks read as 0 and 1, and a move number of 0 becomes 1. Tabs
  // and repeated spaces part the fields as one space does. A clock of 3 is taken beside an
  // en-passant square, though a pawn's move sets the clock to 0.
  const Case cases[] = {
      {"initial",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
       kWhite,
       {1, 8},
       {1, 8},
       false,
       {},
       0,
       1},
      {"odds of the a1 rook",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/1NBQKBNR w Kkq - 0 1",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/1NBQKBNR",
       kWhite,
       {0, 8},
       {1, 8},
       false,
       {},
       0,
       1},
      {"Black to move with an en-passant square",
       "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
       "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR",
       kBlack,
       {1, 8},
       {1, 8},
       false,
       {5, 3},
       0,
       1},
      {"Black passed, White to move",
       "4k3/8/8/3pP3/8/8/8/4K3 w - d6 3 40",
       "4k3/8/8/3pP3/8/8/8/4K3",
       kWhite,
       {0, 0},
       {0, 0},
       false,
       {4, 6},
       3,
       40},
      {"Chess960 in Shredder-FEN",
       "bbqrknrn/pppppppp/8/8/8/8/PPPPPPPP/BBQRKNRN w GDgd - 0 1",
       "bbqrknrn/pppppppp/8/8/8/8/PPPPPPPP/BBQRKNRN",
       kWhite,
       {4, 7},
       {4, 7},
       true,
       {},
       0,
       1},
      {"Chess960 in X-FEN",
       "bbqrknrn/pppppppp/8/8/8/8/PPPPPPPP/BBQRKNRN w KQkq - 0 1",
       "bbqrknrn/pppppppp/8/8/8/8/PPPPPPPP/BBQRKNRN",
       kWhite,
       {4, 7},
       {4, 7},
       true,
       {},
       0,
       1},
      // X-FEN names a rook that is not the outermost on its wing by its file.
      {"X-FEN inner rook",
       "4k3/8/8/8/8/8/8/1KR4R w C - 0 1",
       "4k3/8/8/8/8/8/8/1KR4R",
       kWhite,
       {0, 3},
       {0, 0},
       true,
       {},
       0,
       1},
      {"standard squares by file letters",
       "r3k2r/8/8/8/8/8/8/R3K2R b HAha - 7 12",
       "r3k2r/8/8/8/8/8/8/R3K2R",
       kBlack,
       {1, 8},
       {1, 8},
       false,
       {},
       7,
       12},
      {"clocks missing",
       "4k3/8/8/8/8/8/8/4K3 b",
       "4k3/8/8/8/8/8/8/4K3",
       kBlack,
       {0, 0},
       {0, 0},
       false,
       {},
       0,
       1},
      {"move number 0",
       "4k3/8/8/8/8/8/8/4K3\tw  -  - 0 0",
       "4k3/8/8/8/8/8/8/4K3",
       kWhite,
       {0, 0},
       {0, 0},
       false,
       {},
       0,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FenPosition fen;
    std::string reason;
    ASSERT_TRUE(ReadFen(c.fen, fen, reason)) << reason;
    EXPECT_EQ(PlacementOf(fen), c.placement);
    EXPECT_EQ(fen.side, c.side);
    // The rooks are indexed by side, 0 for White and 1 for Black.
    EXPECT_EQ(fen.rooks[0].queenSide, c.white.queenSide);
    EXPECT_EQ(fen.rooks[0].kingSide, c.white.kingSide);
    EXPECT_EQ(fen.rooks[1].queenSide, c.black.queenSide);
    EXPECT_EQ(fen.rooks[1].kingSide, c.black.kingSide);
    EXPECT_EQ(fen.chess960, c.chess960);
    EXPECT_EQ(fen.enPassant, c.enPassant);
    EXPECT_EQ(fen.halfMoveClock, c.halfMoveClock);
    EXPECT_EQ(fen.moveNumber, c.moveNumber);
    // The mark belongs to the side that has just moved. With Black to move and e3 given, the
    // square e3 is empty but carries White's mark, and this is how a capture en passant finds its
    // target on the board.
    if (c.enPassant.rank != 0) {
      // The square carries the mark of the pawn that passed over it.
      const BoardSquare& mark = fen.board[SquareIndex(c.enPassant.file, c.enPassant.rank)];
      EXPECT_EQ(mark.epMark, 1);
      EXPECT_EQ(mark.colour, Opponent(c.side));
      EXPECT_FALSE(mark.HoldsPiece());
    }
  }
}

TEST(ReadFen, RefusalsSayWhy) {
  struct Case {
    const char* fen;
    const char* reason;
  };
  // Each text breaks a rule that its reason names. The rank "54" adds up to nine squares, while
  // "9" is refused as a character before any adding up. In "KH" both letters mean the h-rook, so
  // the second finds the right already given. The rook on h1 attacks the king on e1 along an empty
  // rank, which cannot be when Black is to move. An en-passant square e3 needs a pawn on e4 and an
  // empty e2, so a second pawn on e2 rules it out.
  const Case cases[] = {
      {"", "it is empty"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",
       "the placement has fewer than eight ranks"},
      {"rnbqkbnr/pppppppp/8/8/8/8/8/PPPPPPPP/RNBQKBNR w",
       "the placement has more than eight ranks"},
      {"rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w",
       "rank 7 of the placement does not hold eight squares"},
      {"rnbqkbnr/pppppppp/54/8/8/8/PPPPPPPP/RNBQKBNR w",
       "rank 6 of the placement does not hold eight squares"},
      {"rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w",
       "the placement holds '9', which is no piece"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w",
       "the placement holds 'X', which is no piece"},
      {"8/8/8/8/8/8/8/8 w - - 0 1", "White has no king"},
      {"4k3/8/8/8/8/8/8/4K2K w", "White has 2 kings"},
      {"4k3/8/8/8/8/8/8/3kK3 w", "Black has 2 kings"},
      {"P3k3/8/8/8/8/8/8/4K3 w", "a pawn stands on a8, on the first or last rank"},
      {"4k3/8/8/8/8/8/8/4K2p b", "a pawn stands on h1, on the first or last rank"},
      {"4k3/8/8/8/8/8/8/4K3", "it names no side to move"},
      {"4k3/8/8/8/8/8/8/4K3 W", "the side to move is 'W', not w or b"},
      {"4k3/8/8/8/8/8/8/4K2r b - - 0 1", "the side not to move, White, is in check"},
      {"4k3/8/8/8/8/5n2/8/4K3 b - - 0 1", "the side not to move, White, is in check"},
      {"4k3/8/8/8/8/8/8/4K3 w K - 0 1", "castling right K: no White rook for it on rank 1"},
      {"4k3/8/8/8/8/8/4K3/7R w K - 0 1", "castling right K: the White king is not on rank 1"},
      {"4k2r/8/8/8/8/8/8/4K3 w q - 0 1", "castling right q: no Black rook for it on rank 8"},
      {"4k3/8/8/8/8/8/8/R3K3 w B - 0 1", "castling right B: no White rook for it on rank 1"},
      {"4k3/8/8/8/8/8/8/4K2R w KH - 0 1",
       "castling right H: White has a right on that wing already"},
      {"4k3/8/8/8/8/8/8/4K2R w K+ - 0 1", "the castling rights 'K+' hold '+', which names no rook"},
      {"4k3/8/8/8/8/8/8/4K3 b - e9 0 1", "the en-passant square 'e9' is no square"},
      // White to move: the square must be one a Black pawn passed, on rank 6.
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e3 0 1",
       "the en-passant square e3 is not one that a pawn just passed"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq e3 0 1",
       "the en-passant square e3 is not one that a pawn just passed"},
      {"4k3/8/8/8/4P3/8/4P3/4K3 b - e3 0 1",
       "the en-passant square e3 is not one that a pawn just passed"},
      {"4k3/8/8/8/8/8/8/4K3 w - - x 1", "the half-move clock 'x' is not a count"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 -3", "the move number '-3' is not a number from 1 to 9999"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 10000",
       "the move number '10000' is not a number from 1 to 9999"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1 3+3", "it has more than six fields"},
  };
  for (const Case& c : cases) {
    FenPosition fen;
    // A number that none of the texts holds and that is not the default either, so it shows
    // whether a refusal wrote to the position.
    fen.moveNumber = 77;
    std::string reason;
    EXPECT_FALSE(ReadFen(c.fen, fen, reason)) << c.fen;
    EXPECT_EQ(reason, c.reason) << c.fen;
    EXPECT_EQ(fen.moveNumber, 77) << "the position is left as it was: " << c.fen;
  }
  // The message for the user is put together from the FEN as given and the reason of the reader.
  EXPECT_EQ(FenRefusal("8/8/8/8/8/8/8/8 w - - 0 1", "White has no king"),
            "Bad FEN (8/8/8/8/8/8/8/8 w - - 0 1): White has no king");
}

// The first two fields alone, whatever follows them.
TEST(ReadFenPlacementAndSide, LooksNoFurther) {
  FenPosition fen;
  std::string reason;
  // ReadFen would refuse this text more than once: White is in check with Black to move, there are
  // no rooks for the rights, z9 is no square, and the clocks are no numbers. None of that matters
  // to a caller that wants only the board and the side.
  ASSERT_TRUE(ReadFenPlacementAndSide("4k3/8/8/8/8/8/8/4K2r b KQkq z9 x y", fen, reason));
  EXPECT_EQ(PlacementOf(fen), "4k3/8/8/8/8/8/8/4K2r");
  EXPECT_EQ(fen.side, kBlack);
  // The placement itself is still checked in full, the count of kings included.
  EXPECT_FALSE(ReadFenPlacementAndSide("4k3/8/8/8/8/8/8/4K2K w", fen, reason));
  EXPECT_EQ(reason, "White has 2 kings");
}

// A set-up position plays on from its side to move, with the castling rights
// and the en-passant square its FEN gives.
TEST(PositionSetUp, PlaysOnFromTheFen) {
  TestPosition pos;
  FenPosition fen;
  std::string reason;
  // Each side has a right on one wing only, White on the king's and Black on the queen's, though
  // all four rooks stand at home. A right taken from the rooks' squares alone would let the
  // refused castlings below through.
  ASSERT_TRUE(ReadFen("r3k2r/8/8/8/3p4/8/4P3/R3K2R w Kq - 0 30", fen, reason)) << reason;
  pos.SetUp(fen, false);
  EXPECT_EQ(pos.SideToMove(), kWhite);
  // The refusal leaves White to move, so the game goes on with e4.
  EXPECT_FALSE(PlayStrict(pos, "O-O-O"));
  EXPECT_EQ(pos.move.error, kCastlingRightLost);
  // The two-square advance passes e3, where the pawn on d4 can take it, on the next move only.
  ASSERT_TRUE(PlayStrict(pos, "e4"));
  ASSERT_TRUE(PlayStrict(pos, "dxe3"));  // en passant
  ASSERT_TRUE(PlayStrict(pos, "O-O"));
  // Black's rook on h8 has not moved, but the FEN gave no k, so only the other wing is left.
  EXPECT_FALSE(PlayStrict(pos, "O-O"));
  EXPECT_EQ(pos.move.error, kCastlingRightLost);
  ASSERT_TRUE(PlayStrict(pos, "O-O-O"));
  // The pawn on e4 is gone and Black's stands on e3, so the capture took the pawn from the square
  // beside it, not from the one it moved to.
  EXPECT_EQ(Placement(pos), "2kr3r/8/8/8/8/4p3/8/R4RK1");

  // Here the advance was not played but comes from the FEN alone, so the capture works only if the
  // set-up carries the en-passant square over to the game.
  ASSERT_TRUE(ReadFen("rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 3", fen, reason))
      << reason;
  pos.SetUp(fen, false);
  EXPECT_EQ(pos.SideToMove(), kBlack);
  ASSERT_TRUE(PlayStrict(pos, "dxe3"));
  EXPECT_EQ(Placement(pos), "rnbqkbnr/ppp1pppp/8/8/8/4p3/PPPP1PPP/RNBQKBNR");
  EXPECT_EQ(pos.SideToMove(), kWhite);
  EXPECT_EQ(pos.BrokenInvariant(), nullptr);

  // Reset gives the standard game back.
  ASSERT_TRUE(ReadFen("bbqrknrn/pppppppp/8/8/8/8/PPPPPPPP/BBQRKNRN w GDgd - 0 1", fen, reason));
  pos.SetUp(fen, true);
  pos.Reset();
  // The position before had its rooks on files 4 and 7 and the Chess960 flag set, so the values
  // here can only come from Reset.
  EXPECT_FALSE(pos.chess960);
  EXPECT_EQ(pos.RooksOf(kWhite).queenSide, 1);
  EXPECT_EQ(pos.RooksOf(kBlack).kingSide, 8);
  EXPECT_EQ(pos.plyCount, 0);
}

// The FEN written for positions reached by play from a start; the clock and
// move number are the caller's and pass through.
TEST(WriteFen, PositionsReachedByPlay) {
  struct Case {
    const char* name;
    const char* start;  // a FEN, or nullptr for the initial position
    bool chess960;
    const char* moves;
    const char* fen;
  };
  // Each FEN ends in 7 12, the numbers handed in below, even where the start says 0 1. The letters
  // left show which right went: h4 a5 Rh3 Ra6 ends White's on the king's wing and Black's on the
  // queen's, which leaves Qk. Bxh8 ends the right of a rook that never moved. In Chess960 the
  // rights are written as rook files, White's in capitals, so after Rg3 the G goes and Ege stays,
  // and even the standard arrangement gives HAha.
  const Case cases[] = {
      {"initial", nullptr, false, "", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 7 12"},
      {"a two-square advance gives its square, though no pawn can take", nullptr, false, "e4",
       "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 7 12"},
      {"the square lives one ply", nullptr, false, "e4 Nf6",
       "rnbqkb1r/pppppppp/5n2/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 7 12"},
      {"Black's two-square advance", nullptr, false, "e4 Nf6 e5 d5",
       "rnbqkb1r/ppp1pppp/5n2/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 7 12"},
      {"a king's move loses both rights", nullptr, false, "e4 e5 Ke2",
       "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPPKPPP/RNBQ1BNR b kq - 7 12"},
      {"a king that went back keeps none", nullptr, false, "e4 e5 Ke2 Ke7 Ke1 Ke8",
       "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w - - 7 12"},
      {"a rook's move loses its wing's right", nullptr, false, "h4 a5 Rh3 Ra6",
       "1nbqkbnr/1ppppppp/r7/p7/7P/7R/PPPPPPP1/RNBQKBN1 w Qk - 7 12"},
      {"a rook taken on its square takes its right along", nullptr, false, "b3 g5 Bb2 g4 Bxh8",
       "rnbqkbnB/pppppp1p/8/8/6p1/1P6/P1PPPPPP/RN1QKBNR b KQq - 7 12"},
      {"castling ends the side's rights", nullptr, false, "e4 e5 Nf3 Nc6 Bc4 Bc5 O-O",
       "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1 b kq - 7 12"},
      {"no rights at all", "4k3/8/8/8/8/8/8/R3K2R w - - 0 1", false, "",
       "4k3/8/8/8/8/8/8/R3K2R w - - 7 12"},
      {"Chess960 writes the rooks' files",
       "bqnbrkrn/pppppppp/8/8/8/8/PPPPPPPP/BQNBRKRN w GEge - 0 1", true, "",
       "bqnbrkrn/pppppppp/8/8/8/8/PPPPPPPP/BQNBRKRN w GEge - 7 12"},
      {"Chess960 after a rook's move", "bqnbrkrn/pppppppp/8/8/8/8/PPPPPPPP/BQNBRKRN w GEge - 0 1",
       true, "g4 g5 Rg3", "bqnbrkrn/pppppp1p/8/6p1/6P1/6R1/PPPPPP1P/BQNBRK1N b Ege - 7 12"},
      {"Chess960 from the standard arrangement",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true, "",
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w HAha - 7 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPosition pos;
    // Without a start the position stays as it was made, which is the initial one of the standard
    // game.
    if (c.start != nullptr) {
      FenPosition start;
      std::string reason;
      ASSERT_TRUE(ReadFen(c.start, start, reason)) << reason;
      // The flag comes from the case, not from what was read. The last case needs this: its FEN
      // reads as the standard game but is to be played and written as Chess960.
      pos.SetUp(start, c.chess960);
    }
    // An empty list of moves counts as played, so those cases write the start itself.
    ASSERT_TRUE(testing::PlayMoves(pos, c.moves));
    EXPECT_EQ(WriteFen(FenPositionOf(pos, 7, 12)), c.fen);
  }
}

// What the reader reads, the writer writes back, and the other way round.
TEST(WriteFen, RoundTripThroughTheReader) {
  // The texts are in the writer's own form, as they must come back letter for letter. A Chess960
  // position given with KQkq could not stand here, since the writer would turn the rights into
  // file letters. The 9999 is the highest move number the reader takes, and Gb tries one right for
  // each side on opposite wings.
  for (const char* text : {
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
           "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 3",
           "r3k2r/8/8/8/8/8/8/R3K2R b Kq - 49 120",
           "8/8/4k3/8/8/4K3/8/8 w - - 0 9999",
           "bbqrknrn/pppppppp/8/8/8/8/PPPPPPPP/BBQRKNRN w GDgd - 0 1",
           "1r2k1r1/8/8/8/8/8/8/1R2K1R1 w Gb - 3 20",
       }) {
    SCOPED_TRACE(text);
    FenPosition read;
    std::string reason;
    ASSERT_TRUE(ReadFen(text, read, reason)) << reason;
    const std::string written = WriteFen(read);
    EXPECT_EQ(written, text);
    // A fresh position, so no field can seem right because the first reading left it there.
    FenPosition again;
    ASSERT_TRUE(ReadFen(written, again, reason)) << reason;
    // The fields are compared as well as the text, so a slip that the reader and the writer share
    // for one field is not the only thing standing between equal texts and equal positions.
    EXPECT_EQ(FenPlacement(again.board), FenPlacement(read.board));
    EXPECT_EQ(again.side, read.side);
    EXPECT_EQ(again.enPassant, read.enPassant);
    EXPECT_EQ(again.halfMoveClock, read.halfMoveClock);
    EXPECT_EQ(again.moveNumber, read.moveNumber);
    // The same order as above, White first and then Black.
    for (std::size_t side = 0; side < 2; ++side) {
      EXPECT_EQ(again.rooks[side].queenSide, read.rooks[side].queenSide);
      EXPECT_EQ(again.rooks[side].kingSide, read.rooks[side].kingSide);
    }
  }
}

}  // namespace
}  // namespace zorvex
