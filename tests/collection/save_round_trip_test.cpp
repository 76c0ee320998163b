// A saved game reads back as the same stored game, also where closing up the
// dots of its text moved a result token onto or off a line end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/game_store.h"
#include "pgn/game_writer.h"
#include "reader_fixture.h"
#include "text/text_file.h"

namespace zorvex {
namespace {

using SaveRoundTripTest = testing::ReaderTest;

TEST_F(SaveRoundTripTest, SavedGamesReadBackUnchanged) {
  struct Case {
    const char* what;
    const char* file;
    const char* saved;  // the first game as written
  } cases[] = {
      {"a move number right before the result token",
       "[Event \"a\"]\r\n1.e4 e5 2. 1-0\r\n\r\n[Event \"b\"]\r\n1.d4 d5 0-1\r\n",
       "\r\n[Event \"a\"]\r\n\r\n1.e4 e5 2. 1-0\r\n"},
      {"a result token formed inside a game",
       "[Event \"a\"]\r\n1.e4 e5 2.Nf3 0 .5\r\n2...Nc6 1-0\r\n",
       "\r\n[Event \"a\"]\r\n\r\n1.e4 e5 2.Nf3 0 .5\r\n2...Nc6 1-0\r\n"},
      {"an ordinary game", "[Event \"a\"]\r\n1. e4 e5 2. Nf3 *\r\n",
       "\r\n[Event \"a\"]\r\n\r\n1.e4 e5 2.Nf3 *\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Open(Put(c.file))) << message;
    const std::vector<std::string> stored = StoredTexts();

    const std::string saved = (folder / "saved.pgn").string();
    DiskTextFile out;
    ASSERT_TRUE(out.CreateForWriting(saved).Ok());
    for (std::int16_t k = 1; k <= games.Count(); ++k) {
      ASSERT_TRUE(WriteGame(out, games.Game(k).text).Ok());
    }
    ASSERT_TRUE(out.Close().Ok());
    EXPECT_EQ(testing::ReadBytes(saved).substr(0, std::string(c.saved).size()), c.saved);

    games.Clear();
    ASSERT_TRUE(Open(saved)) << message;
    EXPECT_EQ(StoredTexts(), stored);
    games.Clear();
  }
}

}  // namespace
}  // namespace zorvex
