// Reading the criteria from their options: the values every option takes,
// and the usage message, naming the value, of each kind of value that does
// not read.

#include "selection/criteria.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "selection_games.h"

namespace zorvex {
namespace {

// One row of the table: an option, a value it must refuse and the usage message expected for it.
struct BadValue {
  const char* option;
  const char* value;
  // Null stands for the long --position message, which the test builds around the value, so the
  // rows need not repeat it.
  const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadValue. A failing row is then shown by option and value, as in --eco 'Z12', instead of by its
// raw bytes.
void PrintTo(const BadValue& bad, std::ostream* os) {
  *os << bad.option << " '" << bad.value << "'";
}

const BadValue kBadValues[] = {
    {"--player", "", "--player needs a name or a part of one, not ''"},
    {"--white", "", "--white needs a name or a part of one, not ''"},
    {"--black", "", "--black needs a name or a part of one, not ''"},
    {"--tag", "Event", "--tag needs NAME=TEXT such as Event=Olympiad, not 'Event'"},
    {"--tag", "=Olympiad", "--tag needs NAME=TEXT such as Event=Olympiad, not '=Olympiad'"},
    {"--tag", "Event Date=1962",
     "--tag needs NAME=TEXT such as Event=Olympiad, not 'Event Date=1962'"},
    {"--tag", "[Event]=x", "--tag needs NAME=TEXT such as Event=Olympiad, not '[Event]=x'"},
    {"--result", "2-0", "--result needs 1-0, 0-1, 1/2-1/2 or *, not '2-0'"},
    {"--result", "", "--result needs 1-0, 0-1, 1/2-1/2 or *, not ''"},
    {"--date", "abc", "--date needs a date or range such as 1960..1969.06, not 'abc'"},
    {"--date", "", "--date needs a date or range such as 1960..1969.06, not ''"},
    {"--date", "..", "--date needs a date or range such as 1960..1969.06, not '..'"},
    {"--date", "1962.13", "--date needs a date or range such as 1960..1969.06, not '1962.13'"},
    {"--date", "1962.06.32",
     "--date needs a date or range such as 1960..1969.06, not '1962.06.32'"},
    {"--date", "1962.00", "--date needs a date or range such as 1960..1969.06, not '1962.00'"},
    {"--date", "19620", "--date needs a date or range such as 1960..1969.06, not '19620'"},
    {"--date", "?\?\?\?", "--date needs a date or range such as 1960..1969.06, not '?\?\?\?'"},
    {"--date", "1962.??.15",
     "--date needs a date or range such as 1960..1969.06, not '1962.??.15'"},
    {"--date", "1962.06.15.1",
     "--date needs a date or range such as 1960..1969.06, not '1962.06.15.1'"},
    {"--date", "1962.", "--date needs a date or range such as 1960..1969.06, not '1962.'"},
    {"--date", "1960...1969",
     "--date needs a date or range such as 1960..1969.06, not '1960...1969'"},
    {"--date", "1969..1960",
     "--date needs a date or range such as 1960..1969.06, not '1969..1960'"},
    {"--date", "1960..1965..1969",
     "--date needs a date or range such as 1960..1969.06, not '1960..1965..1969'"},
    {"--eco", "Z12", "--eco needs an ECO code or range such as B20-B99, not 'Z12'"},
    {"--eco", "", "--eco needs an ECO code or range such as B20-B99, not ''"},
    {"--eco", "B123", "--eco needs an ECO code or range such as B20-B99, not 'B123'"},
    {"--eco", "B2x", "--eco needs an ECO code or range such as B20-B99, not 'B2x'"},
    {"--eco", "B20-", "--eco needs an ECO code or range such as B20-B99, not 'B20-'"},
    {"--eco", "B99-B20", "--eco needs an ECO code or range such as B20-B99, not 'B99-B20'"},
    {"--eco", "A-B-C", "--eco needs an ECO code or range such as B20-B99, not 'A-B-C'"},
    {"--elo", "abc", "--elo needs a rating such as 2500, not 'abc'"},
    {"--elo", "-5", "--elo needs a rating such as 2500, not '-5'"},
    {"--elo", "+2500", "--elo needs a rating such as 2500, not '+2500'"},
    {"--elo", "", "--elo needs a rating such as 2500, not ''"},
    {"--elo", "25000", "--elo needs a rating such as 2500, not '25000'"},
    {"--plies", "x", "--plies needs a number or range of plies such as 40..80, not 'x'"},
    {"--plies", "..", "--plies needs a number or range of plies such as 40..80, not '..'"},
    {"--plies", "80..40", "--plies needs a number or range of plies such as 40..80, not '80..40'"},
    {"--plies", "-3", "--plies needs a number or range of plies such as 40..80, not '-3'"},
    {"--plies", "40...80",
     "--plies needs a number or range of plies such as 40..80, not '40...80'"},
    {"--moves", "1.e4 e4",
     "--moves needs moves that can be played from the initial position such as '1.e4 c5 2.Nf3', "
     "not '1.e4 e4' (Bad move: (1...e4))"},
    {"--moves", "1.e4 {best by test} e5",
     "--moves needs moves that can be played from the initial position such as '1.e4 c5 2.Nf3', "
     "not '1.e4 {best by test} e5' (Bad move: (1...{best))"},
    {"--moves", "Ke2",
     "--moves needs moves that can be played from the initial position such as '1.e4 c5 2.Nf3', "
     "not 'Ke2' (Bad move: (1.Ke2))"},
    {"--moves", "",
     "--moves needs moves that can be played from the initial position such as '1.e4 c5 2.Nf3', "
     "not ''"},
    {"--moves", "1.",
     "--moves needs moves that can be played from the initial position such as '1.e4 c5 2.Nf3', "
     "not '1.'"},
    {"--position", "xyz",
     "--position needs a FEN of the placement and the side to move such as "
     "'rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b', not 'xyz'"},
    {"--position", "", nullptr},
    {"--position", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", nullptr},
    {"--position", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x", nullptr},
    {"--position", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR W", nullptr},
    {"--position", "rnbqkbnr/pppppppp/8/8/8/PPPPPPPP/RNBQKBNR w", nullptr},
    {"--position", "rnbqkbnr/pppppppp/8/8/8/8/8/PPPPPPPP/RNBQKBNR w", nullptr},
    {"--position", "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w", nullptr},
    {"--position", "rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w", nullptr},
    {"--position", "rnbqkbnr/pppppppp/44/8/8/9/PPPPPPPP/RNBQKBNR w", nullptr},
    {"--position", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w", nullptr},
    {"--position", "8/8/8/8/8/8/8/8 w", nullptr},
    {"--position", "4k3/8/8/8/8/8/8/4K2K w", nullptr},
    {"--position", "P3k3/8/8/8/8/8/8/4K3 w", nullptr},
    {"--position", "4k3/8/8/8/8/8/8/p3K3 b", nullptr},
    {"--skip", "x", "--skip needs a number of games such as 10, not 'x'"},
    {"--skip", "-1", "--skip needs a number of games such as 10, not '-1'"},
    {"--first", "0", "--first needs a number of games above 0 such as 10, not '0'"},
    {"--first", "ten", "--first needs a number of games above 0 such as 10, not 'ten'"},
    {"--sort", "x", "'--sort' is not an option of the selection"},
};

// Holds no state of its own; it only ties the table rows to the test below.
class BadCriterion : public ::testing::TestWithParam<BadValue> {};

// Every value that does not read is a usage error naming it, and leaves the
// criteria as they were.
TEST_P(BadCriterion, IsAUsageErrorNamingTheValue) {
  const BadValue& bad = GetParam();
  // New for each row, so the checks at the end see only what this one call did.
  Criteria criteria;
  std::string message;
  EXPECT_FALSE(AddCriterion(criteria, bad.option, bad.value, message));
  if (bad.message != nullptr) {
    EXPECT_EQ(message, bad.message);
  } else {
    // The leading std::string makes the sums below string concatenation; plain character pointers
    // cannot be added.
    EXPECT_EQ(message, std::string("--position needs a FEN of the placement and the side to move "
                                   "such as 'rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b', "
                                   "not '") +
                           bad.value + "'");
  }
  // Criteria with nothing set choose all games and need no replay, so a criterion left behind by
  // the refused value would show here.
  EXPECT_TRUE(criteria.ChooseAll());
  EXPECT_FALSE(criteria.Replays());
}

// Each row becomes a test of its own, so one failure does not hide the rows after it.
INSTANTIATE_TEST_SUITE_P(EveryKind, BadCriterion, ::testing::ValuesIn(kBadValues));

// The values every option takes, edge forms included.
TEST(Criteria, ReadTheValuesOfEveryOption) {
  // Edge forms that must read: a tag with empty text, ranges open at one end or with equal ends,
  // ECO parts of different length (B2-C) or in lower case, and 0 for --elo, --plies and --skip.
  // --skip and --first stand here once, because a second one is refused.
  const std::vector<testing::Option> good = {
      {"--player", "Tal"},
      {"--tag", "Annotator="},
      {"--tag", "Event=Olympiad, Varna"},
      {"--tag", "White_Title=GM"},
      {"--result", "*"},
      {"--date", "1962"},
      {"--date", "1962.??.??"},
      {"--date", "1960.."},
      {"--date", "..1969.06.30"},
      {"--date", "1969.06..1969.06"},
      {"--eco", "b"},
      {"--eco", "B2-C"},
      {"--eco", "A00-E99"},
      {"--elo", "0"},
      {"--plies", "0"},
      {"--plies", "40.."},
      {"--plies", "..40"},
      {"--moves", "1.e4 c5 2.Nf3"},
      {"--moves", "  1. e4\tc5  2. Nf3 1-0"},
      {"--position", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {"--position", "4k3/8/8/8/8/8/8/4K3\tb"},
      {"--unique", ""},
      {"--skip", "0"},
      {"--first", "1"},
  };
  Criteria criteria;
  // Stops the test if a value is refused, since the lines below index moves that could then be
  // missing.
  ASSERT_TRUE(testing::ReadCriteria(good, criteria));
  EXPECT_FALSE(criteria.ChooseAll());
  EXPECT_TRUE(criteria.Replays());
  // Repeated --moves values are kept side by side, one entry for each.
  EXPECT_EQ(criteria.moves.size(), 2u);
  // 1.e4 c5 2.Nf3 is three plies and gives three positions, so the initial position is not among
  // them.
  EXPECT_EQ(criteria.moves[0].positions.size(), 3u);
  ASSERT_EQ(criteria.moves[1].positions.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(criteria.moves[1].positions[k].bytes, criteria.moves[0].positions[k].bytes)
        << "blanks, tabs and a result token change nothing";
  }
}

// The options are known by name, with what their values are.
TEST(Criteria, KnowsItsOptions) {
  for (const SelectionOption& option : kSelectionOptions) {
    // Compares addresses: the lookup must return the table's own entry, so the loop has to take
    // option by reference, as a copy would sit elsewhere.
    ASSERT_EQ(FindSelectionOption(option.name), &option);
    // An empty value description marks an option that takes no value, and --unique is the only
    // one.
    EXPECT_EQ(option.value.empty(), option.name == "--unique") << option.name;
    Criteria criteria;
    std::string message;
    // The text x reads as a part of a name, and --unique accepts it too; the other options need a
    // form that x does not have, such as a number or NAME=TEXT.
    const bool takesAnyText = option.name == "--unique" || option.name == "--player" ||
                              option.name == "--white" || option.name == "--black";
    EXPECT_EQ(AddCriterion(criteria, option.name, "x", message), takesAnyText) << option.name;
    if (!takesAnyText) {
      // Position 0 means the message opens with the option's name.
      EXPECT_EQ(message.find(option.name), 0u) << option.name << ": " << message;
    }
  }
  EXPECT_EQ(FindSelectionOption("--sort"), nullptr);
  // The leading dashes belong to the name.
  EXPECT_EQ(FindSelectionOption("player"), nullptr);
}

// --skip and --first are given once.
TEST(Criteria, SkipAndFirstAreGivenOnce) {
  Criteria criteria;
  std::string message;
  ASSERT_TRUE(AddCriterion(criteria, "--skip", "10", message));
  // 20 is a readable number, so the refusal comes from the repetition alone.
  EXPECT_FALSE(AddCriterion(criteria, "--skip", "20", message));
  EXPECT_EQ(message, "--skip may be given only once, not again as '20'");
  // The first value stays: the refused 20 does not replace the 10.
  EXPECT_EQ(criteria.skip, 10);
  ASSERT_TRUE(AddCriterion(criteria, "--first", "5", message));
  // Repeating the same value is refused as well; the rule counts uses and does not compare values.
  EXPECT_FALSE(AddCriterion(criteria, "--first", "5", message));
  EXPECT_EQ(message, "--first may be given only once, not again as '5'");
}

}  // namespace
}  // namespace zorvex
