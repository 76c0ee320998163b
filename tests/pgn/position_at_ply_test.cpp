/*
 * Replays a stored game to a given ply with ReplayToPly and checks the board, side to move, last
 * move and FEN it hands back. StoredGame lays out the text and the offsets of a GameView; the
 * parameterised cases compare placements, the later test whole FEN strings. Each case initialises
 * its own Position, so none depends on another.
 */
#include "pgn/position_at_ply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/fen.h"
#include "program/error_report.h"

namespace zorvex {
namespace {

// A game of the tags and moves given, as the reader stores it.
struct StoredGame {
  // The tags come without their closing CR, which is added here. [Event "x"] takes 11 characters,
  // so its move 1 is at offset 12; the length covers the moves alone, 16 for "1.e4 c5 2.Nf3 d6".
  StoredGame(const std::string& tags, const std::string& moves) {
    text = tags + "\r" + moves + " *";
    view.text = text;
    view.moveOneOffset = static_cast<std::int32_t>(tags.size() + 1);
    view.moveTextLength = static_cast<std::int32_t>(moves.size());
  }
  std::string text;
  GameView view;
};

struct PlyCase {
  const char* name;
  std::string tags;
  std::string moves;
  // Counted from the game's starting position, not from move 1: where a set-up game begins with
  // 40...Kd7, that move is ply 1.
  std::int16_t ply;
  bool reached;
  // The placement and side reached (the last one reached when not).
  std::string placement;
  Colour side;
  // Empty at ply 0, where no move has been played, and when the ply is not reached.
  std::string move;
};

std::vector<PlyCase> Cases() {
  const std::string plain = "[Event \"x\"]";
  const std::string opening = "1.e4 c5 2.Nf3 d6";
  const std::string fen = "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 40\"]";
  // No white knight can reach f6 on move 2, so 2.Nf6 stops that replay with the position as 1...c5
  // left it.
  return {
      {"Start", plain, opening, 0, true, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", kWhite, ""},
      {"AfterWhitesMove", plain, opening, 3, true,
       "rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R", kBlack, "Nf3"},
      {"LastPly", plain, opening, 4, true, "rnbqkbnr/pp2pppp/3p4/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R",
       kWhite, "d6"},
      {"PastTheEnd", plain, opening, 5, false, "rnbqkbnr/pp2pppp/3p4/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R",
       kWhite, ""},
      {"BadMoveBefore", plain, "1.e4 c5 2.Nf6 d6", 4, false,
       "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR", kWhite, ""},
      {"SetUpStart", fen, "40...Kd7 41.e4", 0, true, "4k3/8/8/8/8/8/4P3/4K3", kBlack, ""},
      {"SetUpAfterBlacksMove", fen, "40...Kd7 41.e4", 1, true, "8/3k4/8/8/8/8/4P3/4K3", kWhite,
       "Kd7"},
  };
}

class ReplayToPlyCases : public ::testing::TestWithParam<PlyCase> {};

TEST_P(ReplayToPlyCases, ReachesThePositionAfterThePly) {
  const PlyCase& c = GetParam();
  ErrorReporterScope reporter;
  Position position;
  position.Initialize();
  const StoredGame game(c.tags, c.moves);
  PlyPosition at;
  EXPECT_EQ(ReplayToPly(game.view, c.ply, position, at), c.reached);
  EXPECT_EQ(FenPlacement(position.board), c.placement);
  EXPECT_EQ(position.SideToMove(), c.side);
  EXPECT_EQ(at.move, c.move);
}

// The case name becomes part of the test's name, so it must keep to letters and digits, without
// blanks or dashes.
INSTANTIATE_TEST_SUITE_P(Games, ReplayToPlyCases, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return std::string(param.param.name); });

// The FEN of a position carries what only the game's start tells: the
// half-move clock since the last capture or pawn move, the move number and
// the castling rights lost on the way, from the FEN tag of a set-up game.
TEST(ReplayToPly, FenCarriedFromTheStart) {
  struct Case {
    const char* name;
    std::string tags;
    std::string moves;
    std::int16_t ply;
    std::string fen;
  };
  const std::string plain = "[Event \"x\"]";
  const std::string endgame = "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 12 40\"]";
  // After Bxh1 and Rxh1 a rook stands on h1 again, so the placement alone cannot tell that White's
  // K right is gone.
  const std::string rooks = "[FEN \"r3k2r/8/8/7R/8/8/6b1/R3K2R b KQkq - 0 1\"]";
  // The rooks start on the e and g files, hence GEge in the result. The g6 square is written
  // although no white pawn could take there.
  const std::string chess960 =
      "[Variant \"Chess960\"]\r[FEN \"bqnbrkrn/pppppppp/8/8/8/8/PPPPPPPP/BQNBRKRN w KQkq - 0 1\"]";
  const Case cases[] = {
      {"the clock counts a knight's move", plain, "1.e4 c5 2.Nf3 d6", 3,
       "rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2"},
      {"the clock runs on", plain, "1.Nf3 Nf6 2.Ng1 Ng8", 4,
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 4 3"},
      {"a capture sets the clock back", plain, "1.e4 d5 2.exd5 Qxd5 3.Nc3", 5,
       "rnb1kbnr/ppp1pppp/8/3q4/8/2N5/PPPP1PPP/R1BQKBNR b KQkq - 1 3"},
      {"a set-up game starts with its FEN's clock and number", endgame, "40...Kd7 41.Kd2 Kd6 42.e4",
       0, "4k3/8/8/8/8/8/4P3/4K3 b - - 12 40"},
      {"and counts on from them", endgame, "40...Kd7 41.Kd2 Kd6 42.e4", 1,
       "8/3k4/8/8/8/8/4P3/4K3 w - - 13 41"},
      {"a pawn's move sets it back", endgame, "40...Kd7 41.Kd2 Kd6 42.e4", 4,
       "8/8/3k4/8/4P3/8/3K4/8 b - e3 0 42"},
      {"a rook taken on its square leaves the right lost when another comes", rooks,
       "1...Bxh1 2.Rxh1", 2, "r3k2r/8/8/8/8/8/8/R3K2R b Qkq - 0 2"},
      {"Chess960 rights as the rooks' files", chess960, "1.g4 g5", 2,
       "bqnbrkrn/pppppp1p/8/6p1/6P1/8/PPPPPP1P/BQNBRKRN w GEge g6 0 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ErrorReporterScope reporter;
    Position position;
    position.Initialize();
    const StoredGame game(c.tags, c.moves);
    PlyPosition at;
    // The FEN is compared only for a ply that was reached; a failure here ends the test, later
    // cases included.
    ASSERT_TRUE(ReplayToPly(game.view, c.ply, position, at));
    EXPECT_EQ(WriteFen(at.fen), c.fen);
  }
}

}  // namespace
}  // namespace zorvex
