// The parts of the reading in chunks: the place where a chunk may be cut,
// and the text held in memory read as a file on its own or on into the rest
// of another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/fresh_cut.h"
#include "collection/held_text_file.h"
#include "pgn/game_reading.h"
#include "pgn/result_tokens.h"
#include "text/memory_text_file.h"

namespace zorvex {
namespace {

using Lines = std::vector<std::string>;

TEST(LastFreshCut, AfterTheLineEndOfTheLastLineThatEndsAGame) {
  constexpr std::size_t kNone = std::string_view::npos;
  const std::string longLine(kLineCapacity, 'x');
  const struct Case {
    const char* what;
    std::string text;
    std::size_t from;
    std::size_t cut;
  } cases[] = {
      {"CR LF", "[a]\r\n1.e4 1-0\r\n[b]\r\n1.d4", 0, 15},
      {"LF", "1.e4 1-0\n1.d4 0-1\n[c]", 0, 18},
      {"CR alone", "1.e4 1-0\r1.d4", 0, 9},
      {"the last of two", "1-0\r\n*\r\n", 0, 8},
      {"an LF that ends the text", "1.e4 1-0\n", 0, 9},
      {"a CR that ends the text may have its LF next", "1.e4 1-0\r\n0-1\r", 0, 10},
      {"only a CR that ends the text", "1.e4 1-0\r", 0, kNone},
      {"no line end yet", "1.e4 1-0", 0, kNone},
      {"no line ends a game", "[a]\r\n1.e4 e5\r\n2.Nf3", 0, kNone},
      {"blanks and tabs after the token", "1.e4\t1-0 \t\r\nx", 0, 12},
      {"a tag line", "[Result \"1-0\"]\r\n", 0, kNone},
      {"empty lines after the game", "1-0\r\n\r\n\n\r\n", 0, 5},
      {"lines before from were looked at", "1-0\r\n[a]\r\n", 5, kNone},
      {"a line whose line end is at from", "1-0\r\n[a]\r\n", 3, 5},
      {"a token past the line's first characters", longLine + " 1-0\r\n", 0, kNone},
      {"a token within them", longLine.substr(4) + " 1-0\r\n", 0, kLineCapacity + 2},
  };
  const std::string all = BuildAllTokens();
  for (const Case& c : cases) EXPECT_EQ(LastFreshCut(c.text, c.from, all), c.cut) << c.what;
}

// Every line of the file, as the game reader reads them.
Lines ReadAll(TextFile& file) {
  Lines lines;
  std::string buffer(kLineCapacity, '\0');
  for (bool atEnd = file.AtEnd(); !atEnd;) {
    lines.emplace_back(buffer.data(), file.ReadLine(buffer.data(), kLineCapacity, atEnd));
  }
  return lines;
}

// Line ends of every kind, also between the held text and the rest, and a
// line longer than the reader keeps.
const std::string kText =
    "[a]\r\nb\rc\n\r\n\r" + std::string(kLineCapacity + 3, 'L') + "\r\n\n" + "d e\r\r\nlast";

TEST(HeldTextFile, ReadsAsAFileOnDisk) {
  MemoryTextFile whole(kText);
  ASSERT_TRUE(whole.OpenForReading("").Ok());
  const Lines expected = ReadAll(whole);
  HeldTextFile file;
  file.Show(kText);
  ASSERT_TRUE(file.OpenForReading("").Ok());
  EXPECT_EQ(ReadAll(file), expected);
  EXPECT_EQ(file.LinesTaken(), static_cast<std::int64_t>(expected.size()));
  EXPECT_EQ(file.Taken(), kText.size());
}

TEST(HeldTextFile, ReadsOnIntoTheRestWhereverTheHeldTextEnds) {
  MemoryTextFile whole(kText);
  ASSERT_TRUE(whole.OpenForReading("").Ok());
  const Lines expected = ReadAll(whole);
  for (std::size_t split = 0; split <= kText.size(); split += split < 40 ? 1 : 4099) {
    SCOPED_TRACE(split);
    std::string held = kText.substr(0, split);
    MemoryTextFile rest(kText.substr(split));
    ASSERT_TRUE(rest.OpenForReading("").Ok());
    HeldTextFile file;
    file.Hold(held, rest);
    ASSERT_TRUE(file.OpenForReading("").Ok());
    EXPECT_EQ(ReadAll(file), expected);
    EXPECT_EQ(file.Taken(), kText.size());
    file.DropTaken();
    EXPECT_EQ(held, "");
    EXPECT_TRUE(rest.Failure().Ok());
  }
}

// What has not been read stays held, with what was read on from the rest.
TEST(HeldTextFile, DropsOnlyWhatWasRead) {
  std::string held = "1.e4 1-0\r";
  MemoryTextFile rest("\n[b]\r\n1.d4 0-1\r\n");
  ASSERT_TRUE(rest.OpenForReading("").Ok());
  HeldTextFile file;
  file.Hold(held, rest);
  ASSERT_TRUE(file.OpenForReading("").Ok());
  std::string buffer(kLineCapacity, '\0');
  bool atEnd = false;
  EXPECT_EQ(file.ReadLine(buffer.data(), kLineCapacity, atEnd), 8u);
  EXPECT_FALSE(atEnd);
  EXPECT_EQ(file.Taken(), 10u);
  file.DropTaken();
  EXPECT_EQ(held, "[b]\r\n1.d4 0-1\r\n");
  EXPECT_EQ(file.LinesTaken(), 1);
}

}  // namespace
}  // namespace zorvex
