/*
 * Checks by table that bytes which are valid UTF-8 as a whole pass unchanged, while a single bad
 * byte makes the entire text be read one byte at a time: in C3 A9 E9 the valid pair C3 A9 becomes
 * two characters.
 */
#include "text/display_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvex {
namespace {

// The row with a zero byte gives its length, as a bare literal would end at the zero and never
// test the stop.
TEST(DisplayUtf8, DecodesAsTheWindowShowsTheText) {
  const struct Case {
    const char* what;
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"plain ASCII", "1.e4 e5", "1.e4 e5"},
      {"Latin-1 letter", "R\xE9ti", "R\xC3\xA9ti"},
      {"euro sign of the 0x80 row", "\x80", "\xE2\x82\xAC"},
      {"quotes of the 0x90 row", "\x93x\x94", "\xE2\x80\x9Cx\xE2\x80\x9D"},
      {"undefined byte as its control character", "\x81", "\xC2\x81"},
      {"well-formed UTF-8 kept", "Bj\xC3\xB6rk \xE2\x80\x93", "Bj\xC3\xB6rk \xE2\x80\x93"},
      {"UTF-8 mixed with a stray byte", "\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
      {"an overlong form is no UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"a surrogate is no UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"a sequence cut at the end", "ab\xE2\x80", "ab\xC3\xA2\xE2\x82\xAC"},
      {"stops at a zero byte", std::string("ab\0\xE9", 4), "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DisplayUtf8(c.bytes), c.shown);
  }
}

}  // namespace
}  // namespace zorvex
