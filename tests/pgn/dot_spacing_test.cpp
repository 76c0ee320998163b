#include "pgn/dot_spacing.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/text_utils.h"

namespace zorvex {
namespace {

// The stored form's rule spelt out: replace every " ." by "." until none is
// left, then every ". " by "." likewise.
std::string RepeatedReplace(const std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  while (ReplaceFirstZ(".", " .", buffer.data(), nullptr)) {
  }
  while (ReplaceFirstZ(".", ". ", buffer.data(), nullptr)) {
  }
  return buffer.data();
}

std::string OnePass(const std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  const std::size_t length = CloseUpDots(buffer.data(), text.size());
  EXPECT_EQ(buffer[length], '\0');
  return {buffer.data(), length};
}

TEST(CloseUpDots, ExamplesOfTheStoredForm) {
  EXPECT_EQ(OnePass("1. e4 e5 2. Nf3"), "1.e4 e5 2.Nf3");
  EXPECT_EQ(OnePass("[Event \"Ch. of Europe\"]"), "[Event \"Ch.of Europe\"]");
  EXPECT_EQ(OnePass("12 . . . Nf3"), "12...Nf3");
  EXPECT_EQ(OnePass("no dots at all"), "no dots at all");
}

TEST(CloseUpDots, AgreesWithRepeatedReplacing) {
  const std::vector<std::string> runs = {
      "1 . . e4",
      ". . ",
      " .",
      " .e4\r .e5",
      "\r. \r .",
      "1.  e4",
      "a  .  b",
      "...",
      " . . . ",
      "1.e4 e5 . ",
      "",
      " ",
      ".",
      "x .\r. y",
      "  .",
      ". \t.",
      "1-0 .",
      "e4 . 1-0",
      "0.5",
      "3 . Bb5 a6 ",
      "Ch . of . Europe",
  };
  for (const std::string& text : runs) EXPECT_EQ(OnePass(text), RepeatedReplace(text)) << text;

  std::mt19937 random(4101);
  const char alphabet[] = {' ', ' ', '.', '.', 'a', '1', '\r'};
  for (int n = 0; n < 3000; ++n) {
    std::string text(random() % 24, ' ');
    for (char& c : text) c = alphabet[random() % sizeof alphabet];
    EXPECT_EQ(OnePass(text), RepeatedReplace(text)) << text;
  }
  // Longer texts, mostly of other characters, whose blanks by a dot fall at
  // every place of the sixteen-character steps of the search, and at their
  // edges.
  const char sparse[] = {' ', '.', 'a', 'b', '1', 'c', 'd', 'e', '\r', 'f'};
  for (int n = 0; n < 2000; ++n) {
    std::string text(16 + random() % 80, ' ');
    for (char& c : text) c = sparse[random() % sizeof sparse];
    EXPECT_EQ(OnePass(text), RepeatedReplace(text)) << text;
  }
}

}  // namespace
}  // namespace zorvex
