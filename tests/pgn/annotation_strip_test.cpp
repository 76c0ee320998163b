/*
 * Checks that stripping annotations from the move text of a game removes comments, variations,
 * numeric glyphs, free-standing move signs and the repeated number before a resumed Black move,
 * while moves and line breaks stay. Each table row is stripped, passed through Squeezed and
 * compared with the expected text. The rows therefore fix the words and the '\r' line breaks, but
 * not how many blanks a removed piece leaves behind.
 */
#include "pgn/annotation_strip.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

// The words and line breaks of a text, blanks squeezed out as the reader
// squeezes them.
std::string Squeezed(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // A blank is dropped at the start, after another blank and after a line break, so out never
    // holds two blanks in a row.
    if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == '\r')) continue;
    // One pop is enough because at most one blank can be waiting: "e4  \re5" becomes "e4\re5".
    if (c == '\r' && !out.empty() && out.back() == ' ') out.pop_back();
    out.push_back(c);
  }
  // Only a blank is trimmed here. A closing '\r' stays, which is why the rows with an unclosed
  // comment or variation expect "1.e4 e5\r".
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

TEST(StripAnnotations, LeavesOnlyTheMoves) {
  const struct Case {
    const char* what;
    const char* moves;
    // Written in squeezed form, since only the stripped text goes through Squeezed before the
    // comparison.
    const char* stripped;
  } cases[] = {
      {"comment in braces", "1.e4 {best by test} e5", "1.e4 e5"},
      {"comment without blanks around it", "1.e4{note}e5", "1.e4 e5"},
      {"comment over two lines keeps the line break", "1.e4 {spans\rtwo lines} e5", "1.e4\re5"},
      {"comment to the end of the line", "1.e4 ; the king's pawn\re5", "1.e4\re5"},
      {"clock comments", "1.e4 {[%clk 0:03:00]} 1...e5 {[%clk 0:02:59]} 2.Nf3", "1.e4 e5 2.Nf3"},
      {"nested variations with a comment holding a parenthesis",
       "1.e4 e5 (1...c5 (1...e6 {French) still}) 2.d4) 2.Nf3", "1.e4 e5 2.Nf3"},
      {"a semicolon inside a brace comment", "1.e4 e5 (2.Nf3 {a ; here} Nc6) 2.d4", "1.e4 e5 2.d4"},
      {"a line comment inside a variation hides its closer",
       "1.e4 e5 (2.Nf3 ; not ) yet\rNc6) 2.d4", "1.e4 e5\r2.d4"},
      {"numeric annotation glyphs", "2.Nf3 $1 Nc6 $14 3.Bb5", "2.Nf3 Nc6 3.Bb5"},
      {"a glyph right after its move", "2.Nf3 Nc6$2 3.Bb5", "2.Nf3 Nc6 3.Bb5"},
      {"Black's move resumed after a comment", "4.Ba4 {x} 4...Nf6 5.O-O", "4.Ba4 Nf6 5.O-O"},
      {"Black's move resumed with two dots", "4.Ba4 {x} 4..Nf6", "4.Ba4 Nf6"},
      {"a resumed number at the start", "21...Rxd1+ 22.Kxd1", "Rxd1+ 22.Kxd1"},
      {"castling with zeros is no move number", "12.Nf3 0-0 13.0-0-0", "12.Nf3 0-0 13.0-0-0"},
      {"a dollar without digits stays", "1.e4 $ e5", "1.e4 $ e5"},
      {"closers that close nothing stay", "1.e4 e5) 2.Nf3 }", "1.e4 e5) 2.Nf3 }"},
      {"a comment left open runs to the end", "1.e4 e5 {open\r2.Nf3", "1.e4 e5\r"},
      {"a variation left open runs to the end", "1.e4 e5 (2.Nf3\rNc6", "1.e4 e5\r"},
      {"glyphs apart from their moves", "7.Bxf7+ ? {x} Kxf7 !! 8.Ng5+ !? Kg8 ?! 9.Qf3 ?? Qe7 !",
       "7.Bxf7+ Kxf7 8.Ng5+ Kg8 9.Qf3 Qe7"},
      {"a glyph before a comment or at a line end", "1.e4 !{x} e5 ?\r2.Nf3", "1.e4 e5\r2.Nf3"},
      {"glyphs joined to their moves stay for the move reader", "1.e4! e5?! 2.Nf3!!",
       "1.e4! e5?! 2.Nf3!!"},
      {"a word of three glyphs or other signs stays", "1.e4 ??? e5 !x", "1.e4 ??? e5 !x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Squeezed(StripAnnotations(c.moves)), c.stripped);
  }
}

}  // namespace
}  // namespace zorvex
