/*
 * Checks the two king-safety queries of a position: whether a king is attacked, with or without
 * recording the attackers, and whether an attacked king is mated. Positions come from a placement
 * string or from played moves, and the queries run on them directly. The attack tests also watch
 * the cached king squares, which the query fills in and corrects. The mate test over the table
 * first confirms that the king is in check, then that the answer is right and the board is
 * unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "chess/position.h"
#include "support/chess/position_setup.h"

namespace zorvex {
namespace {

using testing::PlayMoves;
using testing::SetUpPosition;
using testing::TestPosition;

// Squares are file then rank, so {5, 1} is e1 and {5, 8} is e8. A reset empties the king cache, so
// both squares expected here were found by the two calls, one for each king.
TEST(IsKingAttacked, NeitherKingAfterReset) {
  TestPosition pos;
  EXPECT_FALSE(pos.IsKingAttacked(false, kWhite));
  EXPECT_FALSE(pos.IsKingAttacked(true, kBlack));
  EXPECT_EQ(pos.attackerCount, 0);
  EXPECT_EQ(pos.kingSquare[0], (Square{5, 1}));
  EXPECT_EQ(pos.kingSquare[1], (Square{5, 8}));
}

TEST(IsKingAttacked, RecordsAttackersGroupByGroup) {
  struct Case {
    const char* fen;
    Colour king;
    // The order counts: entry i is compared with the i-th attacker recorded.
    std::vector<Attacker> attackers;
  } cases[] = {
      // Rays before the knight group.
      {"4r2k/8/8/8/8/3n4/8/4K3 w - -", kWhite, {{kRook, 5, 8}, {kKnight, 4, 3}}},
      // Diagonals, then straight lines, then the pawn, then knights.
      {"k7/8/8/7b/8/3p2n1/4K2r/8 w - -",
       kWhite,
       {{kBishop, 8, 5}, {kRook, 8, 2}, {kPawn, 4, 3}, {kKnight, 7, 3}}},
      // A pawn attacks only forwards: a white pawn below the king, a black one above.
      {"8/8/8/8/8/3P4/4k3/K7 b - -", kBlack, {}},
      {"8/8/8/8/8/8/3P4/K3k3 b - -", kBlack, {}},
      {"8/8/8/8/8/8/3Pk3/K7 b - -", kBlack, {}},
      {"8/8/8/8/8/8/4k3/K2P4 b - -", kBlack, {{kPawn, 4, 1}}},
      {"8/8/8/8/8/8/4k3/K4P2 b - -", kBlack, {{kPawn, 6, 1}}},
      // Blocked lines and wrong kinds on lines.
      {"k3r3/8/8/4P3/8/8/8/4K2b w - -", kWhite, {}},
      {"k7/8/8/8/8/8/8/r2NK2b w - -", kWhite, {}},
      {"k7/8/8/8/8/8/8/b3K2q w - -", kWhite, {{kQueen, 8, 1}}},
      // Only an en-passant mark between: the line stays open.
      {"k7/8/8/8/4r3/8/8/4K3 w - e3", kWhite, {{kRook, 5, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    TestPosition pos;
    ASSERT_TRUE(SetUpPosition(pos, c.fen));
    // The recording call has to come first, because the later call with false sets attackerCount
    // back to 0 and would wipe the result being compared.
    const bool attacked = pos.IsKingAttacked(true, c.king);
    EXPECT_EQ(attacked, !c.attackers.empty());
    // A wrong count ends the test here, so the loop does not read entries that were not recorded.
    ASSERT_EQ(pos.attackerCount, static_cast<int>(c.attackers.size()));
    for (std::size_t i = 0; i < c.attackers.size(); ++i) {
      EXPECT_EQ(pos.attackers[i].kind, c.attackers[i].kind) << i;
      EXPECT_EQ(pos.attackers[i].file, c.attackers[i].file) << i;
      EXPECT_EQ(pos.attackers[i].rank, c.attackers[i].rank) << i;
    }
    EXPECT_EQ(pos.IsKingAttacked(false, c.king), attacked);
    EXPECT_EQ(pos.attackerCount, 0);
  }
}

TEST(IsKingAttacked, ValidatesTheKingCacheOnEveryUse) {
  TestPosition pos;
  ASSERT_TRUE(SetUpPosition(pos, "4k3/8/8/8/8/8/8/K6r w - -"));
  pos.kingSquare[0] = {5, 1};  // stale: an empty square
  // The rook on h1 also attacks the stale square e1, so a true answer alone would not show that
  // the cache was corrected. The refreshed entry, a1, does.
  EXPECT_TRUE(pos.IsKingAttacked(false, kWhite));
  EXPECT_EQ(pos.kingSquare[0], (Square{1, 1}));
  pos.kingSquare[0] = {5, 8};  // the other king
  EXPECT_TRUE(pos.IsKingAttacked(false, kWhite));
  EXPECT_EQ(pos.kingSquare[0], (Square{1, 1}));
  pos.kingSquare[0] = {9, 9};  // off the board
  EXPECT_TRUE(pos.IsKingAttacked(false, kWhite));
  EXPECT_EQ(pos.kingSquare[0], (Square{1, 1}));
}

struct MateCase {
  const char* name;
  const char* fen;
  const char* moves;
  // The king that must be in check once the moves are played; IsMated is asked about this side.
  Colour king;
  bool mated;
};

// Many rows differ from a neighbour by one detail that turns mate into a parried check. With the
// king on h4 and a rook checking from a4, the pawn on d2 can block on d4; a knight on d3 stops the
// double step and makes it mate. In the double check, the rook on f2 could take the knight on f7,
// but the rook on e8 would still give check.
const MateCase kMateCases[] = {
    {"scholar's mate", "startpos", "e4 e5 Qh5 Nc6 Bc4 Nf6 Qxf7++", kBlack, true},
    {"queen check without the bishop", "startpos", "e4 e5 Qh5 Nc6 Nf3 Nf6 Qxf7+", kBlack, false},
    {"fool's mate", "startpos", "f3 e5 g4 Qh4++", kWhite, true},
    {"fool's check with g3 open", "startpos", "f3 e5 Nc3 Qh4+", kWhite, false},
    {"pawn check parried by the rook", "k7/8/8/3b4/8/8/6pP/6RK w - -", "", kWhite, false},
    {"pawn check, knight cannot take", "k7/8/8/3b4/8/8/6pP/6NK w - -", "", kWhite, true},
    {"knight check parried by a pawn capture", "K7/8/8/8/8/6p1/5Npp/6rk b - -", "", kBlack, false},
    {"knight check, no pawn to take", "K7/8/8/8/8/8/5Npp/6rk b - -", "", kBlack, true},
    {"knight check, king steps free", "7k/5N1p/8/8/8/8/8/K7 b - -", "", kBlack, false},
    {"double check", "4R2k/5Npp/8/8/8/8/5r2/K7 b - -", "", kBlack, true},
    {"single check, the knight can be taken", "6nk/5Npp/8/8/8/8/5r2/K7 b - -", "", kBlack, false},
    {"rank check blocked by a double step", "4k3/8/8/1r6/r6K/4r3/3P4/8 w - -", "", kWhite, false},
    {"double step over an occupied square", "4k3/8/8/1r6/r6K/3nr3/3P4/8 w - -", "", kWhite, true},
    {"rank check blocked by a single step", "4k3/8/8/1r6/r6K/3Pr3/8/8 w - -", "", kWhite, false},
    {"back-rank mate", "6k1/5ppp/8/8/8/8/8/K2R4 w - -", "Rd8++", kBlack, true},
    {"back-rank check blocked by a bishop", "6k1/5ppp/8/1b6/8/8/8/K2R4 w - -", "Rd8+", kBlack,
     false},
    {"back-rank check, rook can be taken", "2r3k1/5ppp/8/8/8/8/8/K2R4 w - -", "Rd8+", kBlack,
     false},
    {"checker taken by a knight", "6k1/5ppp/2n5/8/8/8/8/K2R4 w - -", "Rd8+", kBlack, false},
    {"king takes an undefended checker", "6k1/6pp/8/8/8/8/8/K4R2 w - -", "Rf8+", kBlack, false},
    {"smothered mate", "6rk/6pp/8/6N1/8/8/8/K7 w - -", "Nf7++", kBlack, true},
};

TEST(IsMated, TriesKingStepsCapturesAndBlocks) {
  for (const MateCase& c : kMateCases) {
    SCOPED_TRACE(c.name);
    TestPosition pos;
    ASSERT_TRUE(SetUpPosition(pos, c.fen));
    ASSERT_TRUE(PlayMoves(pos, c.moves));
    // IsMated expects a king in check: a boxed king that is not attacked ends the program with a
    // logic error.
    ASSERT_TRUE(pos.IsKingAttacked(false, c.king));
    // A copy of the board, compared byte by byte after the call, shows that the search for a way
    // out leaves no trace on any square.
    const auto board = pos.board;
    EXPECT_EQ(pos.IsMated(c.king), c.mated);
    EXPECT_EQ(0, std::memcmp(board.data(), pos.board.data(), sizeof board));
  }
}

TEST(IsMated, ScholarsMateHasOneAttackerOnF7) {
  TestPosition pos;
  ASSERT_TRUE(PlayMoves(pos, "1.e4 e5 2.Qh5 Nc6 3.Bc4 Nf6 4.Qxf7++"));
  ASSERT_TRUE(pos.IsKingAttacked(true, kBlack));
  // The bishop on c4 only protects the queen from behind on the same diagonal, so it must not
  // count as a second attacker.
  ASSERT_EQ(pos.attackerCount, 1);
  EXPECT_EQ(pos.attackers[0].kind, kQueen);
  EXPECT_EQ((Square{pos.attackers[0].file, pos.attackers[0].rank}), (Square{6, 7}));
}

}  // namespace
}  // namespace zorvex
