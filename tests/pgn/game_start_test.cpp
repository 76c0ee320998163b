// Games that start from a position set up by a FEN tag: where their moves
// begin, how they replay (Chess960 castling among it), how long they are and
// how they are described.

#include "pgn/game_start.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "pgn/game_info.h"
#include "pgn/game_length.h"
#include "pgn/replay.h"
#include "support/chess/position_setup.h"

namespace zorvex {
namespace {

using testing::Placement;

constexpr const char* kInitial = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

std::string FenTag(const std::string& fen) { return "[FEN \"" + fen + "\"]\r"; }

// The game of a stored text, its moves where the reader finds them.
GameView ViewOf(const std::string& text) {
  GameView game;
  game.text = text;
  game.moveOneOffset = static_cast<std::int32_t>(FindMovesStart(text));
  const std::size_t token = text.size() - text.find_last_of(" \r") - 1;
  game.moveTextLength = static_cast<std::int32_t>(
      text.size() - static_cast<std::size_t>(game.moveOneOffset) - token - 1);
  return game;
}

struct Replayed {
  ReplayOutcome outcome;
  bool started = false;
  std::string start;               // the placement set up
  std::vector<std::string> plies;  // the placement after each ply
  std::vector<Colour> toMove;      // the side to move after each ply
};

Replayed Replay(const std::string& text) {
  GameReplayer replayer;
  Replayed replayed;
  replayed.outcome = replayer.ReplayEach(
      kEveryPly, ViewOf(text),
      [&](const GameStart&, const Position& position) {
        replayed.started = true;
        replayed.start = Placement(position);
      },
      [&](std::int16_t, const Position& position) {
        replayed.plies.push_back(Placement(position));
        replayed.toMove.push_back(position.SideToMove());
      });
  return replayed;
}

TEST(FindMovesStart, AtTheFirstMoveNumberThatIsTheFens) {
  const std::string white23 = FenTag("4k3/8/8/8/8/8/4P3/4K3 w - - 0 23");
  const std::string black23 = FenTag("4k3/8/8/8/8/8/4P3/4K3 b - - 0 23");
  const std::string study = FenTag("8/P7/8/8/8/8/k7/2K5 w - - 0 1");
  struct Case {
    std::string text;
    std::string movesFrom;  // the text from where the moves begin; empty: none found
  };
  const Case cases[] = {
      // Without a FEN tag, move 1 as always.
      {"[Event \"x\"]\r1.e4 e5 *", "1.e4 e5 *"},
      // Whatever the first move is.
      {"[SetUp \"1\"]\r" + study + "1.a8=R!! Kb3 *", "1.a8=R!! Kb3 *"},
      {study + "1 a8=R Kb3 *", "1 a8=R Kb3 *"},
      {white23 + "23.e4 Kd7 *", "23.e4 Kd7 *"},
      {white23 + "23 e4 Kd7 *", "23 e4 Kd7 *"},
      {white23 + "23.\re4 Kd7 *", "23.\re4 Kd7 *"},
      {black23 + "23...Kd7 24.e4 *", "23...Kd7 24.e4 *"},
      {black23 + "23....Kd7 24.e4 *", "23....Kd7 24.e4 *"},
      // Numbers elsewhere do not count: in tags, comments, other moves.
      {"[Annotator \"23.e3\"]\r" + white23 + "{Game 23. of 40} 123.Kf1 23.e4 *", "23.e4 *"},
      {study + "{Study 1 of 3; 1 a8=Q? fails} 1.a8=R *", "1.a8=R *"},
      {study + "; 1 of 3\r1.a8=R *", "1.a8=R *"},
      {white23 + "23...Kd7 *", ""},
      {black23 + "23.e4 *", ""},
      {white23 + "1.e4 *", ""},
      // No moves at all.
      {study + "*", "*"},
      {study + "{White wins} 1-0", "1-0"},
      // A FEN that cannot be read, and another variant: right after the tags.
      {FenTag("8/8/8 w - - 0 1") + "1.e4 *", "1.e4 *"},
      {"[Variant \"Three-check\"]\r" + FenTag(std::string(kInitial) + " 3+3") + "1.e4 *", "1.e4 *"},
      {"[Variant \"Atomic\"]\r" + FenTag("4k3/8/8/8/8/8/4P3/4K3 w - - 0 23") + "1.e4 *", "1.e4 *"},
      // A FEN tag that does not close holds the result token: no moves.
      {"[Event \"x\"]\r[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 x O-O b8a8 *", "*"},
      {"[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\" *", "*"},
  };
  for (const Case& c : cases) {
    const std::ptrdiff_t at = FindMovesStart(c.text);
    if (c.movesFrom.empty()) {
      EXPECT_EQ(at, -1) << c.text;
    } else {
      ASSERT_GE(at, 0) << c.text;
      EXPECT_EQ(c.text.substr(static_cast<std::size_t>(at)), c.movesFrom) << c.text;
    }
  }
}

TEST(ReadStartTags, TheFirstOfEachAmongTheLeadingTagLines) {
  const std::string text =
      "{A collection}\r[Event \"x\"] [Variant \"Chess960\"]\r[FEN \"4k3/8/8/8/8/8/8/4K3 w - -\"]"
      "\r[FEN \"second\"]\r1.Kd1 [FEN \"late\"] *";
  const StartTags tags = ReadStartTags(text);
  EXPECT_TRUE(tags.hasFen);
  EXPECT_EQ(tags.fen, "4k3/8/8/8/8/8/8/4K3 w - -");
  EXPECT_TRUE(tags.hasVariant);
  EXPECT_EQ(tags.variant, "Chess960");
  EXPECT_EQ(text.substr(tags.end), "\r1.Kd1 [FEN \"late\"] *");
  EXPECT_FALSE(ReadStartTags("[Event \"[FEN \\\"x\\\"]\"]\r[FENCE \"y\"]\r1.e4 *").hasFen);
}

// The quick look for the two names goes sixteen characters at a time: each
// tag is found wherever it falls among them, also at the very end of a text,
// and among the "[" of clock comments that begin no tag.
TEST(ReadStartTags, FoundAtEveryPlaceOfTheQuickSearch) {
  for (std::size_t pad = 0; pad < 40; ++pad) {
    const std::string event = "[Event \"" + std::string(pad, 'x') + "\"]\r";
    for (const std::string_view name : {"FEN", "Variant"}) {
      for (const std::string_view value : {" \"4k3/8/8/8/8/8/8/4K3 w - -\"", ""}) {
        const std::string text = event + "[" + std::string(name) + std::string(value) + "]";
        const StartTags tags = ReadStartTags(text);
        EXPECT_TRUE(name == "FEN" ? tags.hasFen : tags.hasVariant) << text;
      }
    }
    const std::string comments = event + "1.e4 {[%clk 0:03:00]} e5 {[%clk 0:02:59]} *";
    EXPECT_FALSE(ReadStartTags(comments).hasFen) << pad;
  }
}

TEST(RulesOfVariant, ByItsUsualNames) {
  for (const char* name : {"Chess960", "chess 960", "CHESS960", "Fischerandom", "Fischer Random",
                           "fischer-random-chess"}) {
    EXPECT_EQ(RulesOfVariant(name), GameRules::Chess960) << name;
  }
  for (const char* name : {"", "?", "-", "Standard", "chess", "Normal", "From Position"}) {
    EXPECT_EQ(RulesOfVariant(name), GameRules::Standard) << name;
  }
  for (const char* name : {"Crazyhouse", "Atomic", "Three-check", "King of the Hill", "960x"}) {
    EXPECT_EQ(RulesOfVariant(name), GameRules::OtherVariant) << name;
  }
}

TEST(ReplaySetUpGame, BlackMovesFirst) {
  const Replayed r = Replay(FenTag("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1") +
                            "1...e5 2.Nf3 Nc6 *");
  ASSERT_TRUE(r.outcome.ok) << r.outcome.message;
  EXPECT_TRUE(r.outcome.start.setUp);
  EXPECT_EQ(r.outcome.start.side, kBlack);
  EXPECT_EQ(r.outcome.start.CellsBefore(), 1);
  EXPECT_EQ(r.start, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR");
  EXPECT_EQ(r.plies,
            (std::vector<std::string>{"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR",
                                      "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R",
                                      "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R"}));
  EXPECT_EQ(r.toMove, (std::vector<Colour>{kWhite, kBlack, kWhite}));
}

TEST(ReplaySetUpGame, FromMove23WithItsOwnNumbersInTheMessages) {
  const std::string tag = FenTag("4k3/8/8/8/8/8/4P3/4K3 w - - 0 23");
  const Replayed r = Replay(tag + "23.e4 Kd7 24.Kd2 Kd6 *");
  ASSERT_TRUE(r.outcome.ok) << r.outcome.message;
  EXPECT_EQ(r.outcome.start.moveNumber, 23);
  EXPECT_EQ(r.outcome.start.PliesBefore(), 44);
  ASSERT_EQ(r.plies.size(), 4u);
  EXPECT_EQ(r.plies.back(), "8/8/3k4/8/4P3/8/3K4/8");

  EXPECT_EQ(Replay(tag + "23.e4 Kd7 24.Ke5 *").outcome.message, "Bad move: (24.Ke5)");
  const Replayed black =
      Replay(FenTag("4k3/8/8/8/8/8/4P3/4K3 b - - 0 23") + "23...Kd7 24.e4 Kd9 *");
  EXPECT_EQ(black.outcome.message, "Bad move: (24...Kd9)");
  EXPECT_EQ(black.outcome.failure, ReplayFailure::BadMove);
  EXPECT_EQ(black.outcome.playedPlies, 2);
}

// King and rook end on g and f (or c and d) from wherever they start; a
// castling through an attacked square is a bad move.
TEST(ReplaySetUpGame, Chess960Castling) {
  struct Case {
    const char* name;
    const char* variant;
    const char* fen;
    const char* moves;
    const char* last;  // the last placement, or the message
  };
  const Case cases[] = {
      {"king does not move, both wings", "Chess960", "1rk5/8/8/8/8/8/8/6KR w Hb - 0 1",
       "1.O-O O-O-O 2.Kh1 *", "2kr4/8/8/8/8/8/8/5R1K"},
      {"rook does not move, both wings", "Fischerandom", "3rk3/8/8/8/8/8/8/4KR2 w Fd - 0 1",
       "1.O-O O-O-O *", "2kr4/8/8/8/8/8/8/5RK1"},
      {"rook beside the king", "chess 960", "rk6/8/8/8/8/8/8/6KR w Ha - 0 1", "1.O-O O-O-O *",
       "2kr4/8/8/8/8/8/8/5RK1"},
      {"king ends on the rook's square", "Chess960", "2r1k3/8/8/8/8/8/8/3K2R1 w Gc - 0 1",
       "1.O-O O-O-O *", "2kr4/8/8/8/8/8/8/5RK1"},
      {"by the FEN's rights alone", nullptr, "2r1k3/8/8/8/8/8/8/3K2R1 w Gc - 0 1", "1.O-O O-O-O *",
       "2kr4/8/8/8/8/8/8/5RK1"},
      {"king takes rook in coordinates", "Chess960", "1rk5/8/8/8/8/8/8/6KR w Hb - 0 1",
       "1.g1h1 c8b8 *", "2kr4/8/8/8/8/8/8/5RK1"},
      {"a square between attacked", "Chess960", "k3r3/8/8/8/8/8/8/1K5R w H - 0 1", "1.O-O *",
       "Bad move: (1.O-O)"},
      {"standard castling from a FEN", nullptr, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
       "1.O-O O-O-O *", "2kr3r/8/8/8/8/8/8/R4RK1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string variant =
        c.variant != nullptr ? "[Variant \"" + std::string(c.variant) + "\"]\r" : "";
    const Replayed r = Replay(variant + FenTag(c.fen) + c.moves);
    if (r.outcome.ok) {
      ASSERT_FALSE(r.plies.empty());
      EXPECT_EQ(r.plies.back(), c.last);
    } else {
      EXPECT_EQ(r.outcome.message, c.last);
    }
  }
}

// A FEN of the initial position changes nothing of the replay; a FEN that
// cannot be played from, and a game of another variant, are bad games that
// say why.
TEST(ReplaySetUpGame, TheInitialPositionAndGamesThatCannotStart) {
  const std::string moves = "1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.O-O Nf6 5.Re1 *";
  const Replayed plain = Replay("[Event \"x\"]\r" + moves);
  const Replayed setUp = Replay("[Event \"x\"]\r[SetUp \"1\"]\r" + FenTag(kInitial) + moves);
  ASSERT_TRUE(setUp.outcome.ok);
  EXPECT_FALSE(plain.outcome.start.setUp);
  EXPECT_TRUE(setUp.outcome.start.setUp);
  EXPECT_EQ(setUp.plies, plain.plies);
  EXPECT_EQ(setUp.outcome.plyCount, plain.outcome.plyCount);
  EXPECT_EQ(Replay("[Event \"x\"]\r" + FenTag(kInitial) + "1.e4 e5 2.Ke3 *").outcome.message,
            Replay("[Event \"x\"]\r1.e4 e5 2.Ke3 *").outcome.message);

  const Replayed badFen = Replay(FenTag("4k3/8/8/8/8/8/8/4K2K w - - 0 1") + "1.Kd1 *");
  EXPECT_FALSE(badFen.outcome.ok);
  EXPECT_FALSE(badFen.started);
  EXPECT_EQ(badFen.outcome.failure, ReplayFailure::BadPosition);
  EXPECT_EQ(badFen.outcome.message, "Bad FEN (4k3/8/8/8/8/8/8/4K2K w - - 0 1): White has 2 kings");

  const Replayed variant = Replay("[Variant \"Crazyhouse\"]\r1.e4 e5 *");
  EXPECT_FALSE(variant.outcome.ok);
  EXPECT_EQ(variant.outcome.failure, ReplayFailure::OtherVariant);
  EXPECT_EQ(variant.outcome.message, "Variant not replayed: Crazyhouse");
  EXPECT_TRUE(variant.plies.empty());

  // A position without moves starts and plays nothing.
  const Replayed still = Replay(FenTag("8/P7/8/8/8/8/k7/2K5 w - - 0 1") + "*");
  EXPECT_TRUE(still.outcome.ok);
  EXPECT_TRUE(still.started);
  EXPECT_EQ(still.outcome.plyCount, 0);
}

TEST(GameLength, ASetUpGameCountsItsCells) {
  const std::string white23 = FenTag("4k3/8/8/8/8/8/4P3/4K3 w - - 0 23");
  const std::string black23 = FenTag("4k3/8/8/8/8/8/4P3/4K3 b - - 0 23");
  EXPECT_EQ(GameLength(white23 + "23.e4 Kd7 24.Kd2 *"), 3);
  EXPECT_EQ(GameLength(white23 + "23.e4 Kd7 *"), 2);
  // The start position's cell, then 23...Kd7 and 24.e4.
  EXPECT_EQ(GameLength(black23 + "23...Kd7 24.e4 *"), 3);
  EXPECT_EQ(GameLength(black23 + "*"), 0);
  EXPECT_EQ(GameLength(FenTag(kInitial) + "1.e4 e5 2.Nf3 *"), GameLength("[x]\r1.e4 e5 2.Nf3 *"));
}

// The description counts the cells of the game's row from its first move
// number: for a game that begins with Black's move the first cell is White's.
TEST(GameInfoText, ASetUpGameFromItsOwnFirstMoveNumber) {
  const std::string white23 =
      "[White \"A\"]\r[Black \"B\"]\r" + FenTag("4k3/8/8/8/8/8/4P3/4K3 w - - 0 23");
  const std::string text = white23 + "{Endgame} 23.e4 Kd7 24.Kd2 Kd6 25.Kd3 *";
  EXPECT_EQ(GameInfoText(text, 7, 0).substr(0, 29), "23.e4 Kd7 24.Kd2 Kd6 25.Kd3\r#");
  EXPECT_EQ(GameInfoText(text, 7, 3).substr(0, 18), "24w: 23.e4 Kd7 24.");
  const std::string black23 =
      "[White \"A\"]\r" + FenTag("4k3/8/8/8/8/8/4P3/4K3 b - - 0 23") + "23...Kd7 24.e4 Ke6 *";
  EXPECT_EQ(GameInfoText(black23, 7, 1).substr(0, 14), "23w: 23...Kd7 ");
  EXPECT_EQ(GameInfoText(black23, 7, 2).substr(0, 14), "23b: 23...Kd7 ");
  EXPECT_EQ(GameInfoText(black23, 7, 3).substr(0, 14), "24w: 23...Kd7 ");
}

}  // namespace
}  // namespace zorvex
