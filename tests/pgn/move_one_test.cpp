#include "pgn/move_one.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zorvex {
namespace {

TEST(FindMoveOne, FirstMoveForms) {
  struct Case {
    const char* text;
    int offset;
  };
  const Case cases[] = {
      {"1.e4 e5 1-0", 0},
      {"1 e4 e5 1-0", 0},
      {"1.Nf3 d5 *", 0},
      {"1.Na3 *", 0},
      {"1.e2e4 *", 0},
      {"1.e2-e4 *", 0},
      {"1.g1f3 *", 0},
      {"1.g1-f3 *", 0},
      {"1.b1c3 *", 0},
      {"[Round \"1\"]\r1.d4 *", 12},
      {"[Date \"2011.11.11\"]\r1.c4 *", 20},
      {"{1 e4 is best}\t1.d4 *", 15},
      {"{x}\t1.d4 *", 4},
      {"{x} 1.d4 *", 4},
      {"1...e5 2.Nf3 0-1", -1},
      {"31.e4 *", -1},
      {"21.Nf3 *", -1},
      {"a1.e4 *", -1},
      {"1.Nd5 *", -1},  // knight moves to files d and e are no first moves
      {"1.a5 *", -1},
      {"1.g1h4 *", -1},
      {"1.Ke2 *", -1},
      {"1-0", -1},
      {"1.e", -1},  // past the end matches nothing
      {"1.g1", -1},
      {"1.g1-", -1},
      {"21.g1f3 *", 1},  // written from its home square: no boundary needed
      {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FindMoveOne(c.text), c.offset) << c.text;
}

// Moves, dots and digits in tag values are never taken for the game's moves;
// a tag line runs from its "[" to its closing "]", over a line break too,
// while a "[" elsewhere (in a comment of the moves) is read as before.
TEST(FindMoveOne, NeverLooksInsideATagLine) {
  struct Case {
    const char* text;
    int offset;
  };
  const Case cases[] = {
      // The value alone would read as move 1 ('Bad move: (2...e6"])').
      {"[Opening \"Indian: 1.d4 Nf6 2.Nf3 e6 3.g3 c5\"]\r1.d4 Nf6 2.g3 *", 46},
      {"[Round \"1.1\"]\r1.e4 *", 14},
      {"[Annotator \"1.e4!\"]\r[Event \"x 1 e4\"]\r1 d4 *", 37},
      {"[Annotator \"Comment: 1.e4!\"]\r1.c4 *", 29},
      // Broken in its value, and between its name and its value.
      {"[Opening \"Indian: 1.d4\rNf6 2.Nf3\"]\r1.d4 *", 35},
      {"[Opening\r\"Indian: 1.d4 Nf6\"]\r1.c4 *", 29},
      // Two tags on one line, and the moves after the last tag on its line.
      {"[Event \"a 1.e4\"] [Site \"b 1.d4\"]\r1.c4 *", 33},
      {"[Event \"a 1.e4\"] 1.d4 *", 17},
      // An escaped quote does not close the value.
      {"[Event \"say \\\" 1.e4\"]\r1.d4 *", 22},
      // A tag that does not close keeps to its own line.
      {"[Event \"x\"\r1.e4 *", 11},
      {"[Event \"x 1.e4\"\r1.d4 *", 16},
      {"[Event \"x\r1.e4 *", 10},
      // A "[" in the move text, in a comment before move 1 or after it.
      {"[Event \"x\"]\r{[%clk 0:01]} 1.e4 *", 26},
      {"[Event \"x\"]\r1.e4 {[%clk 1:00]} e5 *", 12},
      {"{[%evp 1.e4]} 1.d4 *", 7},
  };
  for (const Case& c : cases) EXPECT_EQ(FindMoveOne(c.text), c.offset) << c.text;
}

// The usual tag is read sixteen characters at a time: a line end, a "]" or a
// backslash at any place of those steps, in its name or its value, sends it
// to the reading of every character, which may go on to the next line.
TEST(TagEnd, EveryPlaceOfTheQuickSearch) {
  struct Case {
    std::string_view before;  // in the name, after its first letters
    std::string_view inside;  // in the value, after its first characters
    bool closes;              // the tag ends at its last "]"
  };
  const Case cases[] = {
      {"", "", true},
      {"", "]", true},
      {"", "\\\"", true},
      {"", "\r", true},
      // A line that begins with "[" begins another tag.
      {"", "\r[", false},
      {"\r[", "", false},
      {"\r", "", true},
  };
  for (std::size_t pad = 0; pad < 40; ++pad) {
    for (const Case& c : cases) {
      const std::string tag = "[Event" + std::string(pad, 'x') + std::string(c.before) + " \"" +
                              std::string(pad, 'y') + std::string(c.inside) + "z\"]";
      const std::string text = tag + "\r1.e4 *";
      EXPECT_EQ(TagEnd(text, 0), c.closes ? tag.size() : 0) << pad << ' ' << tag;
    }
  }
}

}  // namespace
}  // namespace zorvex
