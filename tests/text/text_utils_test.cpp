/*
 * Pins down the text helpers by tables, worked cases and one random comparison. The blank
 * normalisers are held to each other: NormalizeBlanks and NormalizeBlanksZ share a table, and
 * NormalizeBlanks then serves as the measure for NormalizeBlanksInPlace. The replace helpers take
 * the new text before the old and change the last text in place, so successive calls in a test
 * build on each other's result.
 */
#include "text/text_utils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "support/halt_capture.h"
#include "support/recording_report.h"
#include "support/scripted_console.h"

namespace zorvex {
namespace {

TEST(NormalizeBlanks, CollapsesTabsAndRuns) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"\t  a\tb ", "a b"}, {"   ", ""}, {"", ""}, {"a b", "a b"}, {" x  y\t\tz ", "x y z"}};
  for (const Case& c : cases) {
    std::string s = c.in;
    NormalizeBlanks(s);
    EXPECT_EQ(s, c.out) << '"' << c.in << '"';
    char buffer[32];
    std::strcpy(buffer, c.in.c_str());
    NormalizeBlanksZ(buffer);
    EXPECT_STREQ(buffer, c.out.c_str()) << '"' << c.in << '"';
  }
}

// Texts of every length with blanks and tabs anywhere, runs of them in any
// place: the normalising in place, which skips the start that stays as it
// is, gives what the plain one gives.
TEST(NormalizeBlanks, InPlaceAgreesWithThePlainOne) {
  const std::string marks[] = {" ", "  ", "\t", " \t "};
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 random(27);
  for (int round = 0; round < 3000; ++round) {
    // Words mostly with single blanks between them, then a few tabs and blanks put
    // anywhere, the ends included.
    std::string text;
    for (auto n = random() % 90; n > 0; --n) text += random() % 4 == 0 ? ' ' : "ab.1"[random() % 4];
    for (auto n = random() % 3; n > 0; --n) {
      // The + 1 allows an insertion at the very end and keeps the modulus from being zero for an
      // empty text.
      text.insert(random() % (text.size() + 1), marks[random() % std::size(marks)]);
    }
    std::string expected = text;
    NormalizeBlanks(expected);
    // The '#' stands where a terminator might be expected: the length passed must alone bound the
    // work, and the returned length cuts the mark off.
    std::string buffer = text + '#';
    buffer.resize(NormalizeBlanksInPlace(buffer.data(), text.size()));
    ASSERT_EQ(buffer, expected) << '"' << text << '"';
  }
}

// Words count from 1; number 0 and numbers past the last word give an empty text.
TEST(Words, GetWordAndWordCountLeaveTheArgument) {
  const std::string s = "  one   two ";
  EXPECT_EQ(GetWord(s, 1), "one");
  EXPECT_EQ(GetWord(s, 2), "two");
  EXPECT_EQ(GetWord(s, 3), "");
  EXPECT_EQ(GetWord(s, 0), "");
  EXPECT_EQ(WordCount(s), 2);
  EXPECT_EQ(WordCount("   "), 0);
  EXPECT_EQ(s, "  one   two ");
}

TEST(StartsWith, PrefixRules) {
  EXPECT_TRUE(StartsWith("O-O", "O-O-O"));
  EXPECT_FALSE(StartsWith("O-O-O", "O-O"));
  // An empty prefix matches nothing, unlike the usual prefix test.
  EXPECT_FALSE(StartsWith("", "abc"));
  // Only the first 31 characters of the prefix count.
  EXPECT_TRUE(StartsWith(std::string(31, 'a') + "b", std::string(31, 'a') + "c"));
}

// The width includes the minus sign, so -123 just fits 4 while -1234 needs 5. A number too wide
// becomes a full width of asterisks, not a cut number.
TEST(ZeroPad, Table) {
  struct Case {
    int n, width;
    const char* out;
  } cases[] = {{999, 4, "0999"}, {-5, 4, "-005"}, {-123, 4, "-123"},  {12345, 4, "****"},
               {7, 3, "007"},    {0, 4, "0000"},  {-1234, 4, "****"}, {5, 1, "5"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ZeroPad(static_cast<std::int16_t>(c.n), static_cast<std::int16_t>(c.width)), c.out)
        << c.n << " in " << c.width;
  }
}

TEST(TextToInt, Table) {
  EXPECT_EQ(TextToInt("42"), 42);
  EXPECT_EQ(TextToInt(" -7"), -7);
  EXPECT_EQ(TextToInt("+8"), 8);
  EXPECT_EQ(TextToInt("4a"), 0);
  EXPECT_EQ(TextToInt(""), 0);
  EXPECT_EQ(TextToInt("-"), 0);
  EXPECT_EQ(TextToInt("2147483647"), 2147483647);
  // Written as a subtraction because 2147483648 alone does not fit an int.
  EXPECT_EQ(TextToInt("-2147483648"), -2147483647 - 1);
  // Out of range gives 0 just as malformed text does, so the result alone cannot tell either from
  // a real zero.
  EXPECT_EQ(TextToInt("2147483648"), 0);
  EXPECT_EQ(TextToInt("99999999999999999999"), 0);
}

TEST(AppendChar, StopsAtCapacity) {
  std::string full(255, 'x');
  AppendChar(full, 'y');
  EXPECT_EQ(full, std::string(255, 'x'));
  std::string token = "Nf3+";
  AppendChar(token, '!', 4);
  EXPECT_EQ(token, "Nf3+");
}

// One call replaces one match. In "000" the first "00" becomes "0-0", giving "0-00"; its last two
// zeros form the next match, and after "0-0-0" none is left.
TEST(ReplaceFirst, RepeatedCastlingRewrites) {
  std::string s = "000";
  ASSERT_TRUE(ReplaceFirst("0-0", "00", s));
  EXPECT_EQ(s, "0-00");
  ASSERT_TRUE(ReplaceFirst("0-0", "00", s));
  EXPECT_EQ(s, "0-0-0");
  EXPECT_FALSE(ReplaceFirst("0-0", "00", s));

  std::string o = "o-o";
  ASSERT_TRUE(ReplaceFirst("0", "o", o));
  EXPECT_EQ(o, "0-o");
  ASSERT_TRUE(ReplaceFirst("0", "o", o));
  EXPECT_EQ(o, "0-0");
}

TEST(ReplaceFirst, KeepsCapacityAndGuardsEndlessRepeats) {
  std::string token = "0000000";
  ASSERT_TRUE(ReplaceFirst("0-0", "00", token, 8));
  EXPECT_EQ(token, "0-000000");

  std::string full(255, 'a');
  // The new text contains the old one, so repeating could never run out of matches. On this full
  // text the call returns false and leaves the message in place of the text.
  EXPECT_FALSE(ReplaceFirst("aa", "a", full));
  EXPECT_EQ(full, "***programmer error***");

  std::string empty_old = "abc";
  EXPECT_FALSE(ReplaceFirst("x", "", empty_old));
}

TEST(ReplaceEvery, RepeatsWithinTheCapacity) {
  struct Case {
    const char* text;
    const char* newText;
    const char* oldText;
    std::size_t capacity;
    const char* expected;
  };
  // The third row runs "0000000", "0-000000", "0-0-0000", "0-0-0-00", "0-0-0-0-": from the second
  // step on, the ninth character is dropped, and the last cut takes the final zero.
  const Case cases[] = {
      {"2001.??.??", "", ".??", kShortTextMax, "2001"},
      {"000", "0-0", "00", kShortTextMax, "0-0-0"},
      // Each step is cut to a move token's 8 characters.
      {"0000000", "0-0", "00", 8, "0-0-0-0-"},
      {"e4", "x", "", kShortTextMax, "e4"},
  };
  for (const Case& c : cases) {
    std::string s = c.text;
    ReplaceEvery(c.newText, c.oldText, s, c.capacity);
    EXPECT_EQ(s, c.expected) << c.text;
  }
}

TEST(UpperCase, OnlyTheAsciiLetters) {
  // The signs @, [, ` and { are the direct neighbours of the letter ranges, where a wrong bound
  // would show.
  std::string s = "az AZ @[`{ 09 \xE9\xFF";
  UpperCase(s);
  EXPECT_EQ(s, "AZ AZ @[`{ 09 \xE9\xFF");
}

TEST(ReplaceFirstZ, GrowsThroughWorkAndShrinksInPlace) {
  char s[32] = "1. e4 1. d4";
  char work[32];
  // The new text is shorter than the old, so no work buffer is needed; the growing call below must
  // have one.
  ASSERT_TRUE(ReplaceFirstZ(".", ". ", s, nullptr));
  EXPECT_STREQ(s, "1.e4 1. d4");
  ASSERT_TRUE(ReplaceFirstZ("..", ".", s, work));
  EXPECT_STREQ(s, "1..e4 1. d4");
  // Without a match nothing grows, so the null work buffer does no harm here.
  EXPECT_FALSE(ReplaceFirstZ("x", "zz", s, nullptr));
}

TEST(ReplaceFirstZ, GrowingWithoutWorkEndsTheProgram) {
  // Must be in place before the halt so that the message lands in its transcript.
  testing::ScriptedConsole console({""});
  char s[16] = "abc";
  const auto code = testing::HaltCodeOf([&] { ReplaceFirstZ("xx", "b", s, nullptr); });
  ASSERT_TRUE(code.has_value());
  // The halt code is 0 despite the error, so the transcript has to prove which ending it was.
  EXPECT_EQ(*code, 0);
  EXPECT_NE(console.Transcript().find("Terminating Error: pgmr err 2846; 2nd nil"),
            std::string::npos);
}

TEST(PCharToString, CutsAtMaxLen) {
  EXPECT_EQ(PCharToString("abcdef", 3), "abc");
  EXPECT_EQ(PCharToString("ab", 5), "ab");
}

}  // namespace
}  // namespace zorvex
