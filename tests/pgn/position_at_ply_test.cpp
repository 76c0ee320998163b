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
  std::int16_t ply;
  bool reached;
  // The placement and side reached (the last one reached when not).
  std::string placement;
  Colour side;
  std::string move;
};

std::vector<PlyCase> Cases() {
  const std::string plain = "[Event \"x\"]";
  const std::string opening = "1.e4 c5 2.Nf3 d6";
  const std::string fen = "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 40\"]";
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

INSTANTIATE_TEST_SUITE_P(Games, ReplayToPlyCases, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zorvex
