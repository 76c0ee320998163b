/*
 * Reads real collections into the game table, replays what was stored and compares the counts and
 * a signature with fixed values; a separate test pins the hash step. The table is shared between
 * readings, so it is freed before each file and again at the end.
 */
#include "gamelist/collection_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "errors/text_file.h"
#include "pgn/game_file_reader.h"
#include "pgn/game_table.h"
#include "support/game_files.h"
#include "support/scripted_console.h"

namespace zorvex {
namespace {

// Every stored game of the real collections replays to the counts and the
// signature an independent implementation gets from them.
TEST(CheckStoredGames, RealCollectionsMatchTheirSignatures) {
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  // Games with bad moves are part of the expectation: in the last row all 333 are bad, yet 333
  // plies are counted.
  struct Case {
    const char* file;
    int games;
    std::int64_t plies;
    std::size_t bad;
    std::uint64_t signature;
  } cases[] = {
      {"pgnmentor-carlsen-kasparov-tal.pgn", 4000, 366019, 0, 0x4f522af5c41c5137ULL},
      {"twic-01-232games.pgn", 232, 19777, 0, 0x44a32ac5eb938073ULL},
      {"pgn-extract-eco-lines.pgn", 2014, 20697, 0, 0xae1c48062967740bULL},
      {"pgn-extract-odds-fen-latin1.pgn", 30, 561, 28, 0xf69b424542cb8569ULL},
      {"immortal-games-annotated.pgn", 35, 85, 35, 0x287c21b17734f8bcULL},
      {"chesscom-carlsen-2014-clk.pgn", 333, 333, 333, 0x06ca47398214d31cULL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    testing::ScriptedConsole console;  // notices are answered with Enter
    FreeGameTable();
    DiskTextFile file;
    std::string message;
    ASSERT_TRUE(OpenGameFile(file, testing::SamplePath(c.file), message)) << message;
    const CollectionCheck check = CheckStoredGames();
    EXPECT_EQ(check.games, c.games);
    EXPECT_EQ(check.plies, c.plies);
    EXPECT_EQ(check.bad.size(), c.bad);
    // Sixteen hex digits and the terminator. Comparing as text makes a failure print both
    // signatures the way the table writes them.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(check.signature));
    char want[17];
    std::snprintf(want, sizeof want, "%016llx", static_cast<unsigned long long>(c.signature));
    EXPECT_STREQ(hex, want);
    // front() needs a non-empty vector; rfind from position 0 tests for the prefix only.
    if (!check.bad.empty()) {
      EXPECT_EQ(check.bad.front().message.rfind("Bad move: (", 0), 0u);
    }
  }
  FreeGameTable();
}

// Only one byte of the value 1 is non-zero, so folding the high byte first would give another
// hash.
TEST(Fnv1a, FoldsFourLittleEndianBytes) {
  // FNV-1a of the bytes 01 00 00 00.
  EXPECT_EQ(Fnv1aAdd(kFnvOffsetBasis, 1), 0xad2aca7747985764ULL);
}

}  // namespace
}  // namespace zorvex
