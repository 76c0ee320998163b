// The fields of the Open selection dialog, read as the command line reads
// the same options.

#include "ui/selection_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorvex::ui {
namespace {

// The file name is required: a blank one is an error by itself, so the cases that should read
// start from here.
SelectionFields WithFile() {
  SelectionFields fields;
  fields.fileName = "games.pgn";
  return fields;
}

// Each case fills its fields, reads them and checks the criteria that result. The player case
// shows the clean-up of names: outer spaces go and letters become lower case, so "  Tal, M " is
// kept as "tal, m".
TEST(SelectionFields, EachFilledFieldIsItsCriterion) {
  const struct Case {
    const char* what;
    std::function<void(SelectionFields&)> fill;
    std::function<bool(const Criteria&)> holds;
  } cases[] = {
      {"nothing: every game", [](SelectionFields&) {},
       [](const Criteria& c) { return c.ChooseAll(); }},
      {"a player of either colour", [](SelectionFields& f) { f.player = "  Tal, M "; },
       [](const Criteria& c) { return c.players == std::vector<std::string>{"tal, m"}; }},
      {"a player with White",
       [](SelectionFields& f) {
         // The side picks the list the name goes into: whites here, blacks in the next case, and
         // players when no side is set.
         f.player = "Tal";
         f.side = PlayerSide::White;
       },
       [](const Criteria& c) { return c.whites.size() == 1 && c.players.empty(); }},
      {"a player with Black",
       [](SelectionFields& f) {
         f.player = "Tal";
         f.side = PlayerSide::Black;
       },
       [](const Criteria& c) { return c.blacks.size() == 1 && c.players.empty(); }},
      {"event and site",
       [](SelectionFields& f) {
         f.event = "Olympiad";
         f.site = "Havana";
       },
       [](const Criteria& c) {
         // Only the text to search for is lowered; the tag names keep their capitals.
         return c.tags.size() == 2 && c.tags[0].name == "Event" && c.tags[0].text == "olympiad" &&
                c.tags[1].name == "Site" && c.tags[1].text == "havana";
       }},
      {"a date range open at its end", [](SelectionFields& f) { f.dateFrom = "1960"; },
       [](const Criteria& c) {
         // A year alone counts as one given part, and the empty end as none, which leaves the
         // range open.
         return c.dates.size() == 1 && c.dates[0].from.given == 1 && c.dates[0].to.given == 0;
       }},
      {"an ECO range",
       [](SelectionFields& f) {
         f.ecoFrom = "B20";
         f.ecoTo = "b99";
       },
       [](const Criteria& c) {
         // ECO codes go the other way and become upper case, "b99" to "B99". A code in just the
         // second field, as in the next case, still arrives in from.
         return c.ecos.size() == 1 && c.ecos[0].from == "B20" && c.ecos[0].to == "B99";
       }},
      {"one ECO code", [](SelectionFields& f) { f.ecoTo = "C4"; },
       [](const Criteria& c) { return c.ecos.size() == 1 && c.ecos[0].from == "C4"; }},
      {"plies up to", [](SelectionFields& f) { f.pliesTo = "40"; },
       [](const Criteria& c) {
         // The empty lower field reads as 0, so the range is 0 to 40.
         return c.plies.size() == 1 && c.plies[0].min == 0 && c.plies[0].max == 40;
       }},
      {"result, Elo, moves, position, unique and skip",
       [](SelectionFields& f) {
         f.result = "1/2-1/2";
         f.elo = "2600";
         f.moves = "1.e4 c5";
         f.position = "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2";
         f.unique = true;
         f.skip = "380";
       },
       [](const Criteria& c) {
         // The line "1.e4 c5" is two plies long and yields two positions. The FEN field holds the
         // position those moves lead to.
         return c.results.size() == 1 && c.elos == std::vector<std::int32_t>{2600} &&
                c.moves.size() == 1 && c.moves[0].positions.size() == 2 &&
                c.positions.size() == 1 && c.unique && c.skip == 380;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SelectionFields fields = WithFile();
    // Set in every case to show that it travels beside the criteria: with it on, the empty case
    // still chooses all games.
    fields.clean = true;
    c.fill(fields);
    SelectionRequest request;
    std::vector<FieldError> errors;
    ASSERT_TRUE(ReadSelectionFields(fields, request, errors)) << FieldErrorText(errors);
    EXPECT_EQ(request.fileName, "games.pgn");
    EXPECT_TRUE(request.clean);
    EXPECT_TRUE(c.holds(request.criteria));
  }
}

// Every field that does not read is named, in the dialog's order, with the
// command line's message, and nothing is asked for.
TEST(SelectionFields, EveryFieldThatDoesNotReadIsNamed) {
  // "Tal" is the one good value among the bad ones, so Player must be missing from the names
  // below. The hyphen in "1960-1969" is not the range sign "..", and White has no move to e5 at
  // the start.
  SelectionFields fields;
  fields.fileName = "  ";
  fields.player = "Tal";
  fields.dateFrom = "1960-1969";
  fields.ecoFrom = "Z10";
  fields.elo = "strong";
  fields.moves = "1.e5";
  fields.position = "not a fen";
  fields.skip = "-1";
  SelectionRequest request;
  request.fileName = "before.pgn";
  std::vector<FieldError> errors;
  EXPECT_FALSE(ReadSelectionFields(fields, request, errors));
  // A failed read leaves the caller's request as it was, file name included.
  EXPECT_EQ(request.fileName, "before.pgn");
  std::vector<std::string> named;
  for (const FieldError& error : errors) named.push_back(error.field);
  EXPECT_EQ(named, (std::vector<std::string>{"File", "Date", "ECO", "Elo at least", "Begins with",
                                             "Position (FEN)", "Skip"}));
  const std::string text = FieldErrorText(errors);
  // The two date fields are joined with ".." before they are read, so the message quotes
  // "1960-1969" with the empty end attached. Each error has its own line, led by the field's name.
  EXPECT_NE(text.find("Date: --date needs a date or range such as 1960..1969.06, not "
                      "'1960-1969..'"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nElo at least: --elo needs"), std::string::npos) << text;
  EXPECT_NE(text.find("'strong'"), std::string::npos) << text;
}

}  // namespace
}  // namespace zorvex::ui
