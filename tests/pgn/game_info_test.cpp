/*
 * Checks the description of a game, built from its stored text, a game number and a clicked ply.
 * The helpers put tags, generated moves and a result together into such a text, and Lines splits
 * the description at '\r' into excerpt, summary and, where present, opening. Ply 0 stands for the
 * start of the game and gives an excerpt without a prefix; otherwise ply p belongs to move (p + 1)
 * / 2, odd plies being White's. Tag lookup and name shortening are also tested directly.
 */
#include "pgn/game_info.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvex {
namespace {

// "1.Nf3 Nf6 2.Nf3 Nf6 ...", six moves a line.
std::string Moves(int fullMoves) {
  std::string moves;
  for (int n = 1; n <= fullMoves; ++n) {
    moves += std::to_string(n) + ".Nf3 Nf6";
    moves += n % 6 == 0 ? '\r' : ' ';
  }
  // Drops the separator after the last move, because Game adds its own blank before the result.
  moves.pop_back();
  return moves;
}

// Moves whose first 160 characters end exactly with `last`.
std::string EndingAt160(const std::string& last) {
  std::string moves = "1.e4";
  // The 1 is the blank before last. The type is unsigned, so last has to be short or the
  // subtraction wraps.
  std::size_t room = 160 - moves.size() - 1 - last.size();
  // The filler " a" is two characters wide, so an odd remainder first takes the three of " bb".
  // For "e4" the room is 160 - 4 - 1 - 2 = 153, which leaves 150 or 75 fillers; for "Nc6" it is
  // 152, already even.
  if (room % 2 == 1) {
    moves += " bb";
    room -= 3;
  }
  for (; room > 0; room -= 2) moves += " a";
  return moves + " " + last;
}

const std::string kTags =
    "[Event \"Lakeside Open\"]\r[Site \"Rd\"]\r[Date \"1990.??.??\"]\r"
    "[White \"Miller, Anna\"]\r[Black \"Berg, Tom\"]\r[Result \"1/2-1/2\"]\r"
    "[ECO \"B44\"]\r[Opening \"Sicilian\"]\r";

std::string Game(const std::string& tags, const std::string& moves,
                 const char* result = "1/2-1/2") {
  return tags + moves + " " + result;
}

// The excerpt, summary and opening lines of a description.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t cr = text.find('\r', start);
    // Without a further '\r' the count is huge and substr stops at the end of the text, so the
    // last piece is still added, even when empty.
    lines.push_back(text.substr(start, cr - start));
    if (cr == std::string::npos) return lines;
    start = cr + 1;
  }
}

TEST(GameInfoText, NotationUnknown) {
  // Ply 3 is move 2, which this game does not have.
  EXPECT_EQ(GameInfoText("1.e4 e5 1-0", 1, 3), "notation ???");
  EXPECT_EQ(GameInfoText("[Event \"x\"]\r1...e5 1-0", 1, 0), "notation ???");
  // Move 60 lies beyond the first 400 characters of the moves.
  EXPECT_EQ(GameInfoText(Game(kTags, Moves(70)), 1, 119), "notation ???");
}

TEST(GameInfoText, StartOfGameShowsTheMovesAndTheSummary) {
  const auto lines = Lines(GameInfoText(Game(kTags, "1.e4 c5 2.Nf3 e6"), 12, 0));
  // kTags names an opening, yet at ply 0 only two lines are expected; the third appears in the
  // test with a clicked ply.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "1.e4 c5 2.Nf3 e6 1/2-1/2");
  // The unknown month and day are cut from the date, the draw is shortened to 1/2, and the site
  // stands before the event.
  EXPECT_EQ(lines[1], "#12 Miller, Anna - Berg, Tom, Rd Lakeside Open, 1990, 1/2, B44");
}

TEST(GameInfoText, ExcerptAroundTheClickedPly) {
  const std::string game = Game(kTags, Moves(40));
  const auto white = Lines(GameInfoText(game, 3, 23));
  ASSERT_EQ(white.size(), 3u);
  EXPECT_EQ(white[0].substr(0, 5), "12w: ");
  EXPECT_NE(white[0].find("12.Nf3"), std::string::npos);
  // The limit includes the "12w: " prefix.
  EXPECT_LE(white[0].size(), 80u);
  EXPECT_EQ(white[2], "Sicilian");
  EXPECT_EQ(Lines(GameInfoText(game, 3, 24))[0].substr(0, 5), "12b: ");
}

TEST(GameInfoText, TheExcerptKeepsMoveOneAndDropsACutFirstWord) {
  // Near the start the window begins at move 1, which stays.
  const auto start = Lines(GameInfoText(Game(kTags, "1.e4 c5 2.Nf3 e6 3.d4 cxd4"), 1, 3));
  EXPECT_EQ(start[0], "2w: 1.e4 c5 2.Nf3 e6 3.d4 cxd4 1/2-1/2");
  // 37 characters before "3." is the "4" of "1.a4": that cut word goes.
  const std::string moves = "1.a4 bcdefgh ijklmnopqrstuvwxyz 0124567 3.e4";
  const auto cut = Lines(GameInfoText(Game(kTags, moves), 1, 5));
  EXPECT_EQ(cut[0], "3w: bcdefgh ijklmnopqrstuvwxyz 0124567 3.e4 1/2-1/2");
  // A window that begins with a blank loses only the blank.
  const std::string blank = "1.a4 bcdefghi ijklmnopqrstuvwxyz 0124567 3.e4";
  const auto lead = Lines(GameInfoText(Game(kTags, blank), 1, 5));
  EXPECT_EQ(lead[0], "3w: bcdefghi ijklmnopqrstuvwxyz 0124567 3.e4 1/2-1/2");
}

// The kept words end in a digit from 0 to 8, in + or in #; the others do not. "O-O" is therefore
// lost although it is complete, and "Nh9" is lost because of its 9.
TEST(GameInfoText, AnExcerptEndingInsideAWordLosesIt) {
  struct Case {
    const char* last;
    bool kept;
  } cases[] = {{"e4", true},   {"Nc6", true},  {"0-0", true},     {"Qxf7#", true}, {"Bb5+", true},
               {"O-O", false}, {"Nh9", false}, {"{good}", false}, {"a", false}};
  for (const Case& c : cases) {
    const std::string moves = EndingAt160(c.last);
    // " tail" makes the text go on past character 160, so the excerpt has to be cut exactly behind
    // the word under test.
    const std::string excerpt = Lines(GameInfoText(Game(kTags, moves + " tail"), 1, 0))[0];
    // Cutting at the last blank removes the word together with the blank before it.
    const std::string expected = c.kept ? moves : moves.substr(0, moves.rfind(' '));
    EXPECT_EQ(excerpt, expected) << c.last;
  }
}

TEST(GetTagValue, Values) {
  struct Case {
    const char* name;
    std::string section;
    const char* value;
  } cases[] = {
      {"date", "[Date \"1990.??.??\"]", "1990.??.??"},
      {"site", "[Site Lakeside]", "Lakeside"},
      {"white", "[White \"\"]", ""},
      {"white", "[White \"?\"]", ""},
      {"white", "[White    \"  Miller,   Anna \"]", "Miller, Anna"},
      {"white", "[White]", ""},
      // The first tag whose name begins with the given one wins.
      {"white", "[WhiteElo \"2700\"]\r[White \"Miller\"]", "Elo"},
      {"event", "[Event \"x\"]", "x"},
      {"EVENT", "[event \"x\"]", "x"},
      {"round", "[Event \"x\"]", ""},
      // Only the first 255 characters are searched.
      {"eco", "[Event \"" + std::string(250, 'e') + "\"]\r[ECO \"B44\"]", ""},
      {"event", "[Event \"" + std::string(300, 'e') + "\"]", nullptr},
  };
  for (const Case& c : cases) {
    const std::string value = GetTagValue(c.name, c.section);
    // A null value marks the row whose tag does not close within the searched part. The opening
    // [Event " takes 8 of the 255 characters, so 247 of the 300 letters remain.
    if (c.value != nullptr) {
      EXPECT_EQ(value, c.value) << c.section;
    } else {
      // The value runs to the 255th character of the section.
      EXPECT_EQ(value, std::string(255 - 8, 'e'));
    }
  }
}

TEST(BuildSummaryLine, LongLinesAreBuiltAgainWithShorterNames) {
  const std::string tags =
      "[Event \"Lakeside Open Championship\"]\r[Site \"Rd\"]\r[Date \"1990.05.??\"]\r"
      "[White \"Millerhausen-Smith, Anna Maria\"]\r[Black \"Bergensteiner, Tom\"]\r"
      "[Result \"1-0\"]\r";
  const auto lines = Lines(GameInfoText(Game(tags, "1.e4", "1-0"), 5, 0));
  // Each long name loses its last word: White "Maria", Black "Tom" and the event "Championship".
  // The commas inside the names go too.
  EXPECT_EQ(lines[1], "#5 Millerhausen-Smith Anna - Bergensteiner, Rd Lakeside Open, 1990.05, 1-0");
  // Missing tags leave their separators standing, and the closing "*" of the moves does not fill
  // in for a missing Result tag.
  EXPECT_EQ(Lines(GameInfoText(Game("[X \"y\"]\r", "1.e4", "*"), 5, 0))[1], "#5  - , , , ");
  EXPECT_EQ(ShortenName("Miller, Anna", 2), "Miller");
  EXPECT_EQ(ShortenName("Lakeside Open Rd", 2), "Lakeside Open");
  EXPECT_EQ(ShortenName("Kasparov", 2), "Kasparov");
  // With no blank to cut at, a name is limited to 31 characters.
  EXPECT_EQ(ShortenName(std::string(40, 'k'), 1), std::string(31, 'k'));
}

}  // namespace
}  // namespace zorvex
