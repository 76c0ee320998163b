/*
 * Checks the conversion in both directions: samples pin the decoding, a round trip ties the
 * encoding to it, and foreign characters must give no byte.
 */
#include "ui/qt/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvex::qt {
namespace {

// The zero byte case passes its length, 3, because a plain literal would end at "a".
TEST(Windows1252, DecodesTheCodePage) {
  struct Case {
    const char* name;
    std::string bytes;
    QString expected;
  } cases[] = {
      {"euro sign", "\x80", QString(QChar(0x20AC))},
      {"last of the high controls", "\x9F", QString(QChar(0x0178))},
      {"undefined byte keeps its number", "\x81", QString(QChar(0x0081))},
      {"latin small e acute", "\xE9", QString(QChar(0x00E9))},
      {"ASCII", "Press Enter to Halt...", QStringLiteral("Press Enter to Halt...")},
      {"zero byte inside", std::string("a\0b", 3), QString::fromLatin1("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(FromWindows1252(c.bytes), c.expected) << c.name;
}

// Covers the undefined bytes too, and proves that no two bytes share a character.
TEST(Windows1252, EveryByteComesBackFromItsCharacter) {
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const QString decoded = FromWindows1252(std::string_view(&c, 1));
    ASSERT_EQ(decoded.size(), 1);
    EXPECT_EQ(ToWindows1252(decoded.front()), c) << byte;
  }
}

// U+20AD is the neighbour of the euro sign, U+20AC, which does have a byte.
TEST(Windows1252, CharactersOutsideTheCodePageHaveNoByte) {
  for (const char16_t code : {char16_t{0x2713}, char16_t{0x0100}, char16_t{0x20AD}}) {
    EXPECT_FALSE(ToWindows1252(QChar(code)).has_value()) << int{code};
  }
}

}  // namespace
}  // namespace zorvex::qt
