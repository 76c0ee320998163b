#include "movetext/move_token.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chess/fen.h"
#include "movetext/coordinate_move.h"
#include "support/chess/position_setup.h"

namespace zorvex {
namespace {

using testing::Placement;
using testing::PlayMoves;
using testing::SetUpPosition;
using testing::TestPosition;

struct TokenCase {
  const char* name;
  const char* fen;    // "startpos" or placement, side, castling, en passant
  const char* moves;  // played strictly first
  const char* token;
  const char* made;   // the last text read when the move was made; nullptr: not made
  const char* board;  // the placement afterwards, when it matters
};

// What a token that cannot be made must leave exactly as it was.
::testing::AssertionResult Unchanged(const Position& before, const Position& after) {
  if (std::memcmp(before.board.data(), after.board.data(), sizeof before.board) != 0) {
    return ::testing::AssertionFailure() << "board changed to " << Placement(after);
  }
  if (before.plyCount != after.plyCount) return ::testing::AssertionFailure() << "ply count";
  if (std::memcmp(&before.castlingFlags, &after.castlingFlags, sizeof before.castlingFlags)) {
    return ::testing::AssertionFailure() << "castling flags";
  }
  return ::testing::AssertionSuccess();
}

void RunTokenCases(const TokenCase* begin, const TokenCase* end) {
  for (const TokenCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(std::string(c->name) + ": " + c->token);
    TestPosition pos;
    TestPosition before;
    ASSERT_TRUE(SetUpPosition(pos, c->fen));
    ASSERT_TRUE(PlayMoves(pos, c->moves));
    ASSERT_TRUE(SetUpPosition(before, c->fen));
    ASSERT_TRUE(PlayMoves(before, c->moves));
    const bool made = ApplyMoveToken(pos, c->token);
    ASSERT_EQ(made, c->made != nullptr) << "code " << static_cast<int>(pos.move.error);
    if (!made) {
      EXPECT_TRUE(Unchanged(before, pos));
      continue;
    }
    EXPECT_FALSE(pos.move.invalid);
    EXPECT_EQ(pos.plyCount, before.plyCount + 1);
    EXPECT_EQ(pos.moveText, c->made);
    if (c->board != nullptr) {
      EXPECT_EQ(Placement(pos), c->board);
    }
  }
}

constexpr const char* kScholar = "e4 e5 Qh5 Nc6 Bc4 Nf6";

const TokenCase kRepairCases[] = {
    {"plain move", "startpos", "", "e4", "e4", nullptr},
    {"capture without x", "startpos", "e4 d5", "ed5", "exd5",
     "rnbqkbnr/ppp1pppp/8/3P4/8/8/PPPP1PPP/RNBQKBNR"},
    {"capture promotion without x", "3r4/4P3/k7/8/8/8/8/K7 w - -", "", "ed8=Q", "exd8Q",
     "3Q4/8/k7/8/8/8/8/K7"},
    {"castling with letters o", "startpos", "e4 e5 Nf3 Nc6 Bc4 Bc5", "oo", "0-0", nullptr},
    {"castling o-o", "startpos", "e4 e5 Nf3 Nc6 Bc4 Bc5", "o-o", "0-0", nullptr},
    {"castling with zeros", "r3k3/3p4/8/8/8/8/8/R3K3 w Qq -", "", "000", "0-0-0",
     "r3k3/3p4/8/8/8/8/8/2KR4"},
    {"long castling ooo", "r3k3/3p4/8/8/8/8/8/R3K3 w Qq -", "", "ooo", "0-0-0", nullptr},
    {"castling OO", "startpos", "e4 e5 Nf3 Nc6 Bc4 Bc5", "OO", "O-O", nullptr},
    {"castling OOO", "r3k3/3p4/8/8/8/8/8/R3K3 w Qq -", "", "OOO", "O-O-O", nullptr},
    {"mixed castling", "startpos", "e4 e5 Nf3 Nc6 Bc4 Bc5", "O-0", nullptr, nullptr},
    {"en passant with ep", "startpos", "e4 a6 e5 d5", "exd6ep", "exd6",
     "rnbqkbnr/1pp1pppp/p2P4/8/8/8/PPPP1PPP/RNBQKBNR"},
    {"stray hash", "startpos", kScholar, "Qxf7#+", "Qxf7++", nullptr},
    {"mate written with a hash", "startpos", kScholar, "Qxf7#", "Qxf7++#", nullptr},
    {"check written with a hash", "startpos", "e4 e5 Qh5 Nc6 Nf3 Nf6", "Qxf7#", "Qxf7+#", nullptr},
    {"hash without check", "k7/5p2/8/7Q/8/8/8/K7 w - -", "", "Qxf7#", "Qxf7#", nullptr},
    {"mate marked as check", "startpos", "f3 e5 g4", "Qh4+", "Qh4++", nullptr},
    {"capture without x of a piece", "4k3/8/8/8/8/5p2/8/4K1N1 w - -", "", "Nf3", "Nxf3", nullptr},
    {"capture without x, hint and mark", "4k3/8/8/8/8/5p2/8/4K1N1 w - -", "", "Ngf3+", nullptr,
     nullptr},
    {"needless file hint", "startpos", "d4 d5", "Nbd2", "Nd2", nullptr},
    {"needless rank hint", "4k3/8/8/8/8/8/8/R5K1 w - -", "", "R1a2", "Ra2", nullptr},
    {"needless king hint", "startpos", "e4 e5", "Kee2", "Ke2", nullptr},
    {"castling that checks", "5k2/8/8/8/8/8/8/4K2R w K -", "", "O-O", "O-O+", nullptr},
    {"castling with a mark that checks", "5k2/8/8/8/8/8/8/4K2R w K -", "", "O-O!", "O-O+!",
     nullptr},
    {"long castling that checks", "3k4/8/8/8/8/8/8/R3K3 w Q -", "", "O-O-O", "O-O-O+", nullptr},
    {"missing check mark", "startpos", "e4 f6", "Qh5", "Qh5+", nullptr},
    {"missing check mark before a mark", "startpos", "e4 f6", "Qh5!", "Qh5+!", nullptr},
    {"promotion checking", "3k4/4P3/8/8/8/8/8/K7 w - -", "", "e8Q", "e8Q+", nullptr},
    {"promotion with = checking", "3k4/4P3/8/8/8/8/8/K7 w - -", "", "e8=Q", "e8=Q+",
     "3kQ3/8/8/8/8/8/8/K7"},
    {"knight promotion with = checking", "8/4P3/5k2/8/8/8/8/K7 w - -", "", "e8=N", "e8=N+",
     nullptr},
    {"promotion with = and a mark checking", "3k4/4P3/8/8/8/8/8/K7 w - -", "", "e8=Q!", "e8=Q+!",
     nullptr},
    {"promotion with = mating", "k7/ppP5/8/8/8/8/8/7K w - -", "", "c8=Q#", "c8=Q++#",
     "k1Q5/pp6/8/8/8/8/8/7K"},
    {"promotion with = checking, hash", "4k3/8/8/8/8/8/6p1/4K3 b - -", "", "g1=Q#", "g1=Q+#",
     nullptr},
    {"capture promotion with = mating, cut to 8", "k2r4/pp2P3/8/8/8/8/8/7K w - -", "", "exd8=Q#",
     "exd8=Q++", "k2Q4/pp6/8/8/8/8/8/7K"},
    {"ambiguous, the legal one checks", "8/8/8/3b4/2k5/5N2/8/1N5K w - -", "", "Nd2", "Nbd2+",
     "8/8/8/3b4/2k5/5N2/3N4/7K"},
    {"ambiguous, pinned first", "4k3/8/8/3b4/8/5N2/8/1N5K w - -", "", "Nd2", "Nbd2", nullptr},
    {"three candidates", "4k3/8/8/8/8/1N3N2/8/1N2K3 w - -", "", "Nd2", nullptr, nullptr},
    {"rank hint shared", "4k3/8/8/8/8/8/7K/R4R2 w - -", "", "R1d1", nullptr, nullptr},
    {"coordinates", "startpos", "", "e2e4", "e4", nullptr},
    {"unknown piece letter", "startpos", "", "Zf3", nullptr, nullptr},
    {"short garbage", "startpos", "", "x", nullptr, nullptr},
    {"empty token", "startpos", "", "", nullptr, nullptr},
    {"nothing to repair", "startpos", "", "Nd4", nullptr, nullptr},
    {"move of the wrong side", "startpos", "e4", "e4", nullptr, nullptr},
    {"comment word", "startpos", "e4", "{good", nullptr, nullptr},
    {"en passant with dots", "startpos", "e4 a6 e5 d5", "exd6e.p.", "exd6",
     "rnbqkbnr/1pp1pppp/p2P4/8/8/8/PPPP1PPP/RNBQKBNR"},
    {"en passant with dots, black", "4k3/8/8/8/pP6/8/8/4K3 b - b3", "", "axb3e.p.", "axb3",
     "4k3/8/8/8/8/1p6/8/4K3"},
    {"dots when the pawn did not just pass", "startpos", "e4 d5 e5 a6", "exd6e.p.", nullptr,
     nullptr},
    {"long token", "startpos", "", "Nf3!?!?!?", nullptr, nullptr},
};

TEST(ApplyMoveToken, RepairsCommonNotationFaults) {
  RunTokenCases(std::begin(kRepairCases), std::end(kRepairCases));
}

const TokenCase kCoordinateCases[] = {
    {"squares", "startpos", "", "e2e4", "e4", nullptr},
    {"squares with a dash", "startpos", "", "e2-e4", "e4", nullptr},
    {"knight squares", "startpos", "", "g1f3", "Nf3",
     "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R"},
    {"piece and squares", "startpos", "", "Ng1f3", "Nf3", nullptr},
    {"piece and squares with a dash", "startpos", "", "Ng1-f3", "Nf3", nullptr},
    {"king's castling squares", "startpos", "e4 e5 Nf3 Nc6 Bc4 Bc5", "e1g1", "0-0", nullptr},
    {"black long castling squares", "r3k3/8/8/8/8/8/8/4K3 b q -", "", "e8c8", "0-0-0",
     "2kr4/8/8/8/8/8/8/4K3"},
    {"king step", "startpos", "e4 e5", "e1e2", "Ke2", nullptr},
    {"promotion squares", "8/4P3/k7/8/8/8/8/K7 w - -", "", "e7e8Q", "e8Q", "4Q3/8/k7/8/8/8/8/K7"},
    {"promotion squares with =", "8/4P3/k7/8/8/8/8/K7 w - -", "", "e7e8=Q", "e8Q", nullptr},
    {"promotion letter in lower case", "8/4P3/k7/8/8/8/8/K7 w - -", "", "e7e8q", nullptr, nullptr},
    {"capture promotion squares", "3r4/4P3/k7/8/8/8/8/K7 w - -", "", "e7d8Q", "exd8Q",
     "3Q4/8/k7/8/8/8/8/K7"},
    {"pawn capture squares", "startpos", "e4 d5", "e4d5", "exd5", nullptr},
    {"pawn capture squares with x", "startpos", "e4 d5", "e4xd5", "exd5", nullptr},
    {"upper-case squares", "startpos", "", "E2E4", nullptr, nullptr},
    {"empty origin", "startpos", "", "e3e4", nullptr, nullptr},
    {"files", "startpos", "e4 d5", "ed", "exd5", nullptr},
    {"files with x", "startpos", "e4 d5", "exd", "exd5", nullptr},
    {"files with check sign", "startpos", "e4 d5", "ed+", "exd5", nullptr},
    {"files that check", "4k3/3p4/4P3/8/8/8/8/K7 w - -", "", "ed", "exd7+", nullptr},
    {"files en passant", "startpos", "e4 a6 e5 d5", "ed", "exd6",
     "rnbqkbnr/1pp1pppp/p2P4/8/8/8/PPPP1PPP/RNBQKBNR"},
    {"files onto a piece", "4k3/8/8/3n4/4P3/8/8/K7 w - -", "", "ed", "exd5", nullptr},
    {"files onto the last rank", "3r4/4P3/k7/8/8/8/8/K7 w - -", "", "ed", nullptr, nullptr},
    {"files not adjacent", "startpos", "e4 d5", "eg", nullptr, nullptr},
    {"files, a pawn behind wins the search", "4k3/8/8/3p4/4P3/3p4/8/4K3 w - -", "", "ed", nullptr,
     nullptr},
    {"pawn letter and squares", "startpos", "", "Pe2e4", nullptr, nullptr},
    {"black files", "startpos", "e4 d5 Nc3", "dxe", "dxe4", nullptr},
    {"squares en passant with ep", "startpos", "e4 a6 e5 d5", "e5d6ep", "exd6",
     "rnbqkbnr/1pp1pppp/p2P4/8/8/8/PPPP1PPP/RNBQKBNR"},
    {"squares en passant with dots", "startpos", "e4 a6 e5 d5", "e5d6e.p.", "exd6",
     "rnbqkbnr/1pp1pppp/p2P4/8/8/8/PPPP1PPP/RNBQKBNR"},
    {"squares en passant with x and ep", "startpos", "e4 a6 e5 d5", "e5xd6ep", "exd6", nullptr},
    {"black squares en passant", "4k3/8/8/8/pP6/8/8/4K3 b - b3", "", "a4b3ep", "axb3",
     "4k3/8/8/8/8/1p6/8/4K3"},
    {"squares en passant that checks", "8/5k2/8/6pP/8/8/8/K7 w - g6", "", "h5g6ep+", "hxg6+",
     "8/5k2/6P1/8/8/8/8/K7"},
    {"squares with ep when the pawn did not just pass", "startpos", "e4 d5 e5 a6", "e5d6ep",
     nullptr, nullptr},
    {"rook squares, another rook on the file", "4k3/8/8/1R6/8/8/8/1R2K3 w - -", "", "b1b3", "R1b3",
     "4k3/8/8/1R6/8/1R6/8/4K3"},
    {"rook squares with a dash, another rook on the file", "4k3/8/8/1R6/8/8/8/1R2K3 w - -", "",
     "b1-b3", "R1b3", "4k3/8/8/1R6/8/1R6/8/4K3"},
    {"the other rook of the file", "4k3/8/8/1R6/8/8/8/1R2K3 w - -", "", "b5b3", "R5b3",
     "4k3/8/8/8/8/1R6/8/1R2K3"},
    {"rook squares capturing, another rook on the file", "4k3/8/8/1R6/8/1n6/8/1R2K3 w - -", "",
     "b1xb3", "R1xb3", "4k3/8/8/1R6/8/1R6/8/4K3"},
    {"rook squares that check, another rook on the file", "8/7R/8/k7/8/8/8/4K2R w - -", "", "h7h5+",
     "R7h5+", "8/8/8/k6R/8/8/8/4K2R"},
    {"knight squares, another knight on the file", "4k3/8/8/3N4/8/3N4/8/4K3 w - -", "", "d3f4",
     "N3f4", "4k3/8/8/3N4/5N2/8/8/4K3"},
    {"bishop squares, another bishop on the file", "4k3/8/8/2B5/8/8/8/2B1K3 w - -", "", "c1e3",
     "B1e3", "4k3/8/8/2B5/8/4B3/8/4K3"},
    {"queen squares, another queen on the file", "4k3/8/8/8/q7/8/8/q3K3 b - -", "", "a1a3", "Q1a3",
     "4k3/8/8/8/q7/q7/8/4K3"},
    {"pinned rook squares, another rook on the file", "4k3/8/8/1R6/8/8/8/KR5r w - -", "", "b1b3",
     nullptr, nullptr},
    {"castling rook squares leaving the king in check, another rook on the file",
     "4r2k/8/8/R7/8/8/8/R3K3 w Q -", "", "a1a3", nullptr, nullptr},
};

TEST(ConvertCoordinateMove, RewritesSquareAndFileForms) {
  RunTokenCases(std::begin(kCoordinateCases), std::end(kCoordinateCases));
}

TEST(ConvertCoordinateMove, IsTriedOnlyForUnreadableTokensAndSquaresOffTheBoard) {
  // 'e9' is readable and off the board: no form fits it, so it stays rejected.
  TestPosition pos;
  EXPECT_FALSE(ApplyMoveToken(pos, "e9"));
  EXPECT_EQ(pos.move.error, kSquareOffBoard);
  EXPECT_EQ(pos.plyCount, 0);
}

TEST(RepairMoveToken, HandsBackTheLastFormOfTheToken) {
  struct Case {
    const char* moves;
    MoveError code;
    const char* token;
    const char* repaired;
  } cases[] = {
      {"e4 d5", kMoveUnreadable, "ed5", "exd5"},
      {"e4 e5 Qh5 Nc6 Bc4 Nf6", kCheckNotMarked, "Qxf7#", "Qxf7++#"},
      {"e4 e5 Qh5 Nc6 Bc4 Nf6", kMateNotMarked, "Qxf7+", "Qxf7++"},
      {"d4 d5", kNeedlessDisambiguation, "Nbd2", "Nd2"},
  };
  for (const Case& c : cases) {
    TestPosition pos;
    ASSERT_TRUE(PlayMoves(pos, c.moves));
    std::string repaired;
    EXPECT_TRUE(RepairMoveToken(pos, c.code, c.token, repaired)) << c.token;
    EXPECT_EQ(repaired, c.repaired);
  }
  TestPosition pos;
  std::string repaired = "unchanged";
  EXPECT_FALSE(RepairMoveToken(pos, kWayBlocked, "Bc4", repaired));
  EXPECT_EQ(repaired, "unchanged");
}

TEST(RepairMoveToken, KeepsTokensAtEightCharacters) {
  // The check mark pushes the last annotation character out.
  TestPosition pos;
  ASSERT_TRUE(SetUpPosition(pos, "8/8/8/8/2k5/5N2/3p4/1N5K w - -"));
  EXPECT_TRUE(ApplyMoveToken(pos, "Nbxd2!?!"));
  EXPECT_EQ(pos.moveText, "Nbxd2+!?");
}

// In Chess960 a castling is written by its king's squares as the king taking
// its own rook, or as the king going to its square after castling; a king's
// step to that square is first read as the plain king move it also is.
TEST(ApplyMoveToken, Chess960CastlingInCoordinates) {
  struct Case {
    const char* fen;
    const char* token;
    const char* made;
    const char* board;
  };
  const Case cases[] = {
      {"4k3/8/8/8/8/8/8/6KR w H - 0 1", "g1h1", "O-O", "4k3/8/8/8/8/8/8/5RK1"},
      {"4k3/8/8/8/8/8/8/RK6 w A - 0 1", "b1a1", "O-O-O", "4k3/8/8/8/8/8/8/2KR4"},
      {"4k3/8/8/8/8/8/8/1KR5 w C - 0 1", "b1-c1", "O-O", "4k3/8/8/8/8/8/8/5RK1"},
      {"4k3/8/8/8/8/8/8/4KR2 w F - 0 1", "e1g1", "O-O", "4k3/8/8/8/8/8/8/5RK1"},
      {"1r4k1/8/8/8/8/8/8/4K3 b b - 0 1", "g8c8", "O-O-O", "2kr4/8/8/8/8/8/8/4K3"},
      {"4k3/8/8/8/8/8/8/RK6 w A - 0 1", "b1c1", "Kc1", "4k3/8/8/8/8/8/8/R1K5"},
      // Onto a rook without a castling right.
      {"4k3/8/8/8/8/8/8/RK5R w A - 0 1", "b1h1", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fen) + ": " + c.token);
    FenPosition fen;
    std::string reason;
    ASSERT_TRUE(ReadFen(c.fen, fen, reason)) << reason;
    TestPosition pos;
    pos.SetUp(fen, true);
    const bool made = ApplyMoveToken(pos, c.token);
    ASSERT_EQ(made, c.made != nullptr) << "code " << static_cast<int>(pos.move.error);
    if (!made) continue;
    EXPECT_EQ(pos.moveText, c.made);
    EXPECT_EQ(Placement(pos), c.board);
  }
}

TEST(FindCaptureRank, SearchesPawnRanksThenTargetRanks) {
  struct Case {
    const char* fen;
    bool piecesToo;
    char from;
    char to;
    int rank;  // 0: none
  } cases[] = {
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - -", false, 'e', 'd', 5},
      {"4k3/8/8/3p4/4P3/3p4/8/4K3 w - -", false, 'e', 'd', 3},
      {"4k3/8/8/3n4/4P3/8/8/4K3 w - -", false, 'e', 'd', 0},
      {"4k3/8/8/3n4/4P3/8/8/4K3 w - -", true, 'e', 'd', 5},
      {"4k3/8/8/3k4/4P3/8/8/4K3 w - -", true, 'e', 'd', 0},
      {"4k3/8/8/3P4/4P3/8/8/4K3 w - -", true, 'e', 'd', 0},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", false, 'e', 'd', 6},
      {"4k3/3p4/8/4P3/8/8/8/4K3 b - -", false, 'd', 'e', 0},
      {"4k3/8/8/8/3pP3/8/8/4K3 b - e3", false, 'd', 'e', 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    TestPosition pos;
    ASSERT_TRUE(SetUpPosition(pos, c.fen));
    BoardSnapshot board;
    pos.CopyBoard(false, board);
    std::int16_t rank = 0;
    const bool found = FindCaptureRank(board, pos.SideToMove(), c.piecesToo,
                                       static_cast<std::int16_t>(c.from - 'a' + 1),
                                       static_cast<std::int16_t>(c.to - 'a' + 1), rank);
    EXPECT_EQ(found, c.rank != 0);
    if (found) {
      EXPECT_EQ(rank, c.rank);
    }
  }
}

}  // namespace
}  // namespace zorvex
