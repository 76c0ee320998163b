#include <gtest/gtest.h>

#include "cli/command.h"
#include "cli/display_text.h"
#include "cli_run.h"

namespace zorvex::cli::testing {
namespace {

TEST(Info, TheDescriptionAtAPlyOneLinePerCr) {
  const CliRun run = RunInProcess({"info", Fixture("games.pgn"), "1", "3"});
  EXPECT_EQ(run.status, kStatusOk);
  EXPECT_EQ(run.err, "");
  // The Windows-1252 e acute of the name comes out as UTF-8.
  EXPECT_EQ(run.out,
            "2w: 1.e4 c6 2.d4 d5 3.Nc3 dxe4 4.Nxe4 Nf6 5.Qd3 e5 6.dxe5 Qa5+ 7.Bd2 Qxe5\n"
            "#1 R\xC3\xA9ti, Richard - Tartakower, Savielly, Wien Vienna, 1910, 1-0, B15\n"
            "Caro-Kann\n");
}

TEST(Info, PlyZeroShowsTheStartWithoutTheOpeningLine) {
  const CliRun run = RunInProcess({"info", Fixture("games.pgn"), "3", "0"});
  EXPECT_EQ(run.status, kStatusOk);
  // The last word is blanked when it does not end a move ("*" does not).
  EXPECT_EQ(run.out, "1.e4 e5\n#3  - , Marked, , *\n");
}

// A game text that is UTF-8 already is shown as UTF-8, not decoded twice.
TEST(Info, AUtf8GameStaysUtf8) {
  const CliRun run = RunInProcess({"info", Fixture("games.pgn"), "2", "1"});
  EXPECT_EQ(
      run.out,
      "1w: 1.Nc3 e5 2.e4 Nf6 0-1\n#2 M\xC3\xBCller - Bj\xC3\xB6rk, Caf\xC3\xA9 Cup, , 0-1\n\n");
}

TEST(Info, AGameBeyondTheFileIsNamed) {
  const CliRun run = RunInProcess({"info", Fixture("games.pgn"), "9", "1"});
  EXPECT_EQ(run.status, kStatusFailed);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "No game 9: the file holds 3 games\n");
}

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
}  // namespace zorvex::cli::testing
