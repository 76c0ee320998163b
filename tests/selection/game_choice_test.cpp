// The games a selection chooses from a small collection: each criterion, a
// criterion given more than once (any value), different criteria together
// (all of them) and the choice in file order.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "selection/criteria.h"
#include "selection/game_chooser.h"
#include "selection_games.h"

namespace zorvex {
namespace {

using testing::Option;

// The games, by their number in the collection.
constexpr std::int64_t kNajdorf = 1;
constexpr std::int64_t kTransposed = 2;
constexpr std::int64_t kTwin = 3;
constexpr std::int64_t kFailsAfter = 4;
constexpr std::int64_t kFailsBefore = 5;
constexpr std::int64_t kGambit = 6;
constexpr std::int64_t kBare = 7;

// Black's name is in Windows-1252, Transposed's White in UTF-8. Transposed
// reaches the Najdorf's positions after 3.d4 and 4...Nf6 by another move
// order; Twin replays to the Najdorf's positions, written in coordinates.
// Fails after has a bad move after 3.d4, Fails before one before it. The
// last game has no tags.
constexpr std::string_view kGames =
    "[Event \"Najdorf\"]\n[White \"Tal, Mihail\"]\n[Black \"M\xFCller, Hans\"]\n"
    "[Date \"1962.??.??\"]\n[ECO \"B90\"]\n[WhiteElo \"2600\"]\n[BlackElo \"2450\"]\n"
    "[Result \"1-0\"]\n\n"
    "1.e4 c5 2.Nf3 d6 3.d4 cxd4 4.Nxd4 Nf6 5.Nc3 a6 1-0\n\n"
    "[Event \"Transposed\"]\n[White \"M\xC3\xBCller, Hans\"]\n[Black \"Carlsen, Magnus\"]\n"
    "[Date \"1969.06.30\"]\n[ECO \"B54\"]\n[WhiteElo \"2700\"]\n[BlackElo \"2800\"]\n"
    "[Result \"0-1\"]\n\n"
    "1.Nf3 c5 2.e4 d6 3.d4 cxd4 4.Nxd4 Nf6 0-1\n\n"
    "[Event \"Twin\"]\n[White \"Kasparov, Garry\"]\n[Black \"Tal, Mihail\"]\n"
    "[Date \"1975.01.15\"]\n[ECO \"B90\"]\n[WhiteElo \"2650\"]\n[BlackElo \"2610\"]\n"
    "[Result \"1-0\"]\n\n"
    "1. e2e4 c7c5 2. g1f3 d7d6 3. d2d4 c5d4 4. f3d4 g8f6 5. b1c3 a7a6 1-0\n\n"
    "[Event \"Fails after\"]\n[White \"Carlsen, Magnus\"]\n[Black \"Anand, Viswanathan\"]\n"
    "[Date \"2014.11.23\"]\n[ECO \"B53\"]\n[Result \"1/2-1/2\"]\n\n"
    "1.e4 c5 2.Nf3 d6 3.d4 Ke6 4.Nc3 1/2-1/2\n\n"
    "[Event \"Fails before\"]\n[White \"Anand, Viswanathan\"]\n[Black \"Carlsen, Magnus\"]\n"
    "[Date \"2014\"]\n[ECO \"B20\"]\n[Result \"0-1\"]\n\n"
    "1.e4 c5 2.Nf3 Ke6 3.d4 0-1\n\n"
    "[Event \"Gambit\"]\n[White \"Kasparov, Garry\"]\n[Black \"Karpov, Anatoly\"]\n"
    "[Date \"1985.10.15\"]\n[ECO \"D30\"]\n[Result \"1/2-1/2\"]\n\n"
    "1.d4 d5 2.c4 e6 1/2-1/2\n\n"
    "1.e4 e5 *\n";

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* kAfterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b";
// After 1.e4 c5 2.Nf3 d6 3.d4, Black to move.
constexpr const char* kSicilian = "rnbqkbnr/pp2pppp/3p4/2p5/3PP3/5N2/PPP2PPP/RNBQKB1R b";
// After 4.Nxd4 Nf6, White to move.
constexpr const char* kAfterNf6 = "rnbqkb1r/pp2pppp/3p1n2/8/3NP3/8/PPP2PPP/RNBQKB1R w";
// After 1.d4 d5 2.c4, Black to move.
constexpr const char* kQueensGambit = "rnbqkbnr/ppp1pppp/8/3p4/2PP4/8/PP2PPPP/RNBQKBNR b";

std::string With(const char* fen, const char* more) { return std::string(fen) + more; }

struct Case {
  const char* name;
  std::vector<Option> options;
  std::vector<std::int64_t> chosen;
};

void PrintTo(const Case& row, std::ostream* os) { *os << row.name; }

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"nothing chooses every game",
       {},
       {kNajdorf, kTransposed, kTwin, kFailsAfter, kFailsBefore, kGambit, kBare}},
      // Players: White or Black contains the text, ASCII case ignored.
      {"player as White or Black", {{"--player", "tal"}}, {kNajdorf, kTwin}},
      {"white only", {{"--white", "TAL"}}, {kNajdorf}},
      {"black only", {{"--black", "tal, m"}}, {kTwin}},
      {"Windows-1252 name", {{"--player", "m\xFCller"}}, {kNajdorf}},
      {"UTF-8 name, ASCII case ignored", {{"--player", "M\xC3\xBCLLER"}}, {kTransposed}},
      {"UTF-8 part of a name", {{"--white", "\xC3\xBC"}}, {kTransposed}},
      {"no case folding outside ASCII (1252)", {{"--player", "M\xDCller"}}, {}},
      {"no case folding outside ASCII (UTF-8)", {{"--player", "m\xC3\x9Cller"}}, {}},
      // Tags: the named tag contains the text, its name and text in any case.
      {"tag text", {{"--tag", "event=FAILS"}}, {kFailsAfter, kFailsBefore}},
      {"tag present",
       {{"--tag", "ECO="}},
       {kNajdorf, kTransposed, kTwin, kFailsAfter, kFailsBefore, kGambit}},
      {"tag absent", {{"--tag", "Annotator="}}, {}},
      // Results: the game's result token.
      {"result 1-0", {{"--result", "1-0"}}, {kNajdorf, kTwin}},
      {"result 0-1", {{"--result", "0-1"}}, {kTransposed, kFailsBefore}},
      {"result draw", {{"--result", "1/2-1/2"}}, {kFailsAfter, kGambit}},
      {"result none", {{"--result", "*"}}, {kBare}},
      // Dates compare by the parts both give.
      {"partial date in a decade", {{"--date", "1960..1969"}}, {kNajdorf, kTransposed}},
      {"partial date and a full one", {{"--date", "1962.05.01"}}, {kNajdorf}},
      {"partial date given", {{"--date", "1962.??.??"}}, {kNajdorf}},
      {"open start", {{"--date", "..1969.06"}}, {kNajdorf, kTransposed}},
      {"open end", {{"--date", "1969.07.."}}, {kTwin, kFailsAfter, kFailsBefore, kGambit}},
      {"lone year in the game", {{"--date", "2014.12"}}, {kFailsBefore}},
      // ECO codes by the characters both give.
      {"eco range",
       {{"--eco", "B20-B99"}},
       {kNajdorf, kTransposed, kTwin, kFailsAfter, kFailsBefore}},
      {"eco code", {{"--eco", "B90"}}, {kNajdorf, kTwin}},
      {"eco prefix", {{"--eco", "b5"}}, {kTransposed, kFailsAfter}},
      {"eco letters", {{"--eco", "C-E"}}, {kGambit}},
      // Elo: both ratings at least N; a game without them has none.
      {"both ratings", {{"--elo", "2600"}}, {kTransposed, kTwin}},
      {"lower rating", {{"--elo", "2450"}}, {kNajdorf, kTransposed, kTwin}},
      {"ratings missing", {{"--elo", "0"}}, {kNajdorf, kTransposed, kTwin}},
      // Plies replayed; a bad game replays the plies before its bad move.
      {"exact plies", {{"--plies", "10"}}, {kNajdorf, kTwin}},
      {"plies of a bad game", {{"--plies", "3"}}, {kFailsBefore}},
      {"at most", {{"--plies", "..5"}}, {kFailsAfter, kFailsBefore, kGambit, kBare}},
      {"at least", {{"--plies", "8.."}}, {kNajdorf, kTransposed, kTwin}},
      {"plies range", {{"--plies", "4..5"}}, {kFailsAfter, kGambit}},
      // Moves: the game begins with them, compared as positions.
      {"moves, a bad game after them",
       {{"--moves", "1.e4 c5"}},
       {kNajdorf, kTwin, kFailsAfter, kFailsBefore}},
      {"moves in coordinates",
       {{"--moves", "1. e2e4 c7c5 2. g1f3 d7d6 3. d2d4"}},
       {kNajdorf, kTwin, kFailsAfter}},
      {"moves without numbers, no transposition",
       {{"--moves", "e4 c5 Nf3 d6 d4 cxd4"}},
       {kNajdorf, kTwin}},
      {"moves with a result", {{"--moves", "1.Nf3 *"}}, {kTransposed}},
      // Position: placement and side at some ply, ply 0 included.
      {"position by either order, bad after it",
       {{"--position", kSicilian}},
       {kNajdorf, kTransposed, kTwin, kFailsAfter}},
      {"position with the other side to move",
       {{"--position", "rnbqkbnr/pp2pppp/3p4/2p5/3PP3/5N2/PPP2PPP/RNBQKB1R w"}},
       {}},
      {"fields after the side",
       {{"--position", With(kSicilian, " KQkq d3 0 3")}},
       {kNajdorf, kTransposed, kTwin, kFailsAfter}},
      {"fields after the side that do not fit",
       {{"--position", With(kSicilian, " - - 99 99")}},
       {kNajdorf, kTransposed, kTwin, kFailsAfter}},
      {"ply 0",
       {{"--position", kStart}},
       {kNajdorf, kTransposed, kTwin, kFailsAfter, kFailsBefore, kGambit, kBare}},
      {"after one ply",
       {{"--position", kAfterE4}},
       {kNajdorf, kTwin, kFailsAfter, kFailsBefore, kBare}},
      {"after captures, transposed", {{"--position", kAfterNf6}}, {kNajdorf, kTransposed, kTwin}},
      // Unique: a game that replays as an earlier chosen one is left out.
      {"unique",
       {{"--unique", ""}},
       {kNajdorf, kTransposed, kFailsAfter, kFailsBefore, kGambit, kBare}},
      // A criterion given more than once: any of its values.
      {"two results",
       {{"--result", "1-0"}, {"--result", "0-1"}},
       {kNajdorf, kTransposed, kTwin, kFailsBefore}},
      {"two players", {{"--player", "tal"}, {"--player", "karpov"}}, {kNajdorf, kTwin, kGambit}},
      {"two lines of moves", {{"--moves", "1.d4"}, {"--moves", "1.Nf3"}}, {kTransposed, kGambit}},
      {"two positions",
       {{"--position", kAfterNf6}, {"--position", kQueensGambit}},
       {kNajdorf, kTransposed, kTwin, kGambit}},
      {"two dates", {{"--date", "1962"}, {"--date", "1985"}}, {kNajdorf, kGambit}},
      {"two ply ranges", {{"--plies", "..2"}, {"--plies", "10.."}}, {kNajdorf, kTwin, kBare}},
      // Different criteria: all of them.
      {"player and result",
       {{"--player", "carlsen"}, {"--result", "0-1"}},
       {kTransposed, kFailsBefore}},
      {"player and black", {{"--player", "tal"}, {"--black", "tal"}}, {kTwin}},
      {"eco, moves and plies",
       {{"--eco", "B20-B99"}, {"--moves", "1.e4 c5"}, {"--plies", "6.."}},
       {kNajdorf, kTwin}},
      {"position and date", {{"--position", kSicilian}, {"--date", "2000.."}}, {kFailsAfter}},
      {"position and unique",
       {{"--position", kSicilian}, {"--unique", ""}},
       {kNajdorf, kTransposed, kFailsAfter}},
      {"moves and position in one game",
       {{"--moves", "1.e4"}, {"--position", kAfterNf6}},
       {kNajdorf, kTwin}},
      // Skip and first, in file order, after the criteria and unique.
      {"skip", {{"--skip", "2"}}, {kTwin, kFailsAfter, kFailsBefore, kGambit, kBare}},
      {"first", {{"--first", "3"}}, {kNajdorf, kTransposed, kTwin}},
      {"skip then first", {{"--skip", "1"}, {"--first", "2"}}, {kTransposed, kTwin}},
      {"a twin of a skipped game stays out",
       {{"--unique", ""}, {"--skip", "1"}, {"--first", "2"}},
       {kTransposed, kFailsAfter}},
      {"first of the games met", {{"--result", "1-0"}, {"--first", "1"}}, {kNajdorf}},
      {"skip among the games met",
       {{"--player", "carlsen"}, {"--skip", "1"}},
       {kFailsAfter, kFailsBefore}},
  };
  return cases;
}

class GameChoice : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() { games_ = new GameStore(testing::ReadGames(kGames)); }
  static void TearDownTestSuite() {
    delete games_;
    games_ = nullptr;
  }
  static GameStore* games_;
};

GameStore* GameChoice::games_ = nullptr;

TEST_P(GameChoice, ChoosesTheGamesThatMeetTheCriteria) {
  ASSERT_EQ(games_->Count(), kBare);
  Criteria criteria;
  ASSERT_TRUE(testing::ReadCriteria(GetParam().options, criteria));
  EXPECT_EQ(testing::ChosenGames(criteria, *games_), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Criteria, GameChoice, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& row) {
                           std::string name;
                           for (const char c : std::string(row.param.name)) {
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

// A game set up from a FEN is judged from its start, and its side to move
// is the position's own; a game that cannot start has no positions and, as
// a game bad at its first move, no plies.
TEST(GameChoice, SetUpGamesAreJudgedFromTheirStart) {
  const GameStore games = testing::ReadGames(
      "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\"]\n"
      "1...c5 2.Nf3 *\n\n"
      "[Event \"plain\"]\n1.e4 c5 *\n\n"
      "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 23\"]\n23...Kd7 *\n\n"
      "[FEN \"4k3/8/8/8/8/8/8/4K2K b - - 0 23\"]\n23...Kd7 *\n");
  ASSERT_EQ(games.Count(), 4);
  const struct {
    std::vector<Option> options;
    std::vector<std::int64_t> chosen;
  } cases[] = {
      {{{"--position", "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w"}}, {1, 2}},
      {{{"--position", "4k3/8/8/8/8/8/4P3/4K3 b"}}, {3}},
      {{{"--position", "4k3/8/8/8/8/8/4P3/4K3 w"}}, {}},
      {{{"--plies", "2"}}, {1, 2}},
      {{{"--plies", "0..1"}}, {3, 4}},
  };
  for (const auto& c : cases) {
    Criteria criteria;
    ASSERT_TRUE(testing::ReadCriteria(c.options, criteria));
    EXPECT_EQ(testing::ChosenGames(criteria, games), c.chosen) << c.options[0].second;
  }
}

// Once --first games are chosen the chooser is done, and no later game is
// chosen, however it is judged.
TEST(GameChooser, IsDoneOnceFirstGamesAreChosen) {
  Criteria criteria;
  ASSERT_TRUE(testing::ReadCriteria({{"--skip", "1"}, {"--first", "2"}}, criteria));
  GameChooser chooser(criteria);
  const Judgement met{true, 0};
  EXPECT_FALSE(chooser.Take(met));
  EXPECT_FALSE(chooser.Take({false, 0}));
  EXPECT_TRUE(chooser.Take(met));
  EXPECT_FALSE(chooser.Done());
  EXPECT_TRUE(chooser.Take(met));
  EXPECT_TRUE(chooser.Done());
  EXPECT_FALSE(chooser.Take(met));
  EXPECT_EQ(chooser.Chosen(), 2);
}

// Without --first the chooser is never done.
TEST(GameChooser, WithoutFirstIsNeverDone) {
  Criteria criteria;
  GameChooser chooser(criteria);
  for (int k = 0; k < 1000; ++k) ASSERT_TRUE(chooser.Take({true, 0}));
  EXPECT_FALSE(chooser.Done());
}

}  // namespace
}  // namespace zorvex
