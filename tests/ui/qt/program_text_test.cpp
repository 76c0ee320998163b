/*
 * Checks both directions between the program's 8-bit text and Qt strings. DisplayText decides once
 * for a whole text whether its bytes are UTF-8 or Windows-1252, and ProgramText goes back to
 * Windows-1252 only. The two are therefore not exact inverses for text that came in as UTF-8.
 */
#include "ui/qt/program_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvex::qt {
namespace {

// One bad sequence makes the whole text Windows-1252. In "\xC3(" the lead byte needs a
// continuation, but 0x28 is none, so the two bytes show as Ã and a bracket.
TEST(DisplayText, Windows1252UnlessValidUtf8WithMultiByteSequences) {
  struct Case {
    const char* name;
    std::string bytes;
    QString shown;
  } cases[] = {
      {"ASCII", "Bad move: (", QStringLiteral("Bad move: (")},
      {"Windows-1252 quotes and euro",
       "\x93"
       "a\x94 \x80",
       QString::fromUtf8("“a” €")},
      {"Windows-1252 e acute", "caf\xE9", QString::fromUtf8("café")},
      {"UTF-8 e acute", "caf\xC3\xA9", QString::fromUtf8("café")},
      {"UTF-8 euro and a four-byte character", "\xE2\x82\xAC \xF0\x9F\x98\x80",
       QString::fromUtf8("€ 😀")},
      {"lead byte without its continuation", "\xC3(", QString::fromUtf8("Ã(")},
      {"overlong form", "\xC0\xAF", QString::fromUtf8("À¯")},
      {"surrogate", "\xED\xA0\x80", QString::fromUtf8("í\u00A0€")},
      {"past U+10FFFF", "\xF4\x90\x80\x80", QString::fromUtf8("ô\u0090€€")},
      {"sequence cut at the end", "ab\xE2\x82", QString::fromUtf8("abâ‚")},
      {"ends at the first zero byte", std::string("ab\0cd", 5), QStringLiteral("ab")},
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayText(c.bytes), c.shown) << c.name;
}

TEST(ProgramText, TakesWindows1252AndMarksWhatItCannotHold) {
  EXPECT_EQ(ProgramText(QString::fromUtf8("10w")), "10w");
  EXPECT_EQ(ProgramText(QString::fromUtf8("é€")), "\xE9\x80");
  // The check mark has no Windows-1252 byte, so a question mark takes its place and the length in
  // characters stays the same.
  EXPECT_EQ(ProgramText(QString::fromUtf8("a✓b")), "a?b");
}

}  // namespace
}  // namespace zorvex::qt
