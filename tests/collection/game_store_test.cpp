#include "collection/game_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "text/memory_text_file.h"

namespace zorvex {
namespace {

// The store keeps its own copy of each text: a view handed out stays valid
// while the store grows, whatever became of the text it was given.
TEST(GameStore, ItsTextsStayWhereTheyAreAsItGrows) {
  GameStore store;
  std::string text = "1.e4 1-0";
  store.Add({text, 0, 4, kWhiteWon});
  const GameView first = store.Game(1);
  text.assign("changed!");
  for (int k = 2; k <= 3000; ++k) store.Add({"1.d4 *", 0, 4, kNoResult});
  ASSERT_EQ(store.Count(), 3000);
  EXPECT_EQ(first.text.data(), store.Game(1).text.data());
  EXPECT_EQ(store.Game(1).text, "1.e4 1-0");
  EXPECT_EQ(store.Game(1).MoveText(), "1.e4");
  EXPECT_EQ(store.Game(1).result, kWhiteWon);
  // Zero-terminated, for the routines that read a text as a C string.
  EXPECT_EQ(std::strlen(store.Game(3000).text.data()), 6u);
  EXPECT_TRUE(store.Holds(3000));
  EXPECT_FALSE(store.Holds(3001));
  EXPECT_FALSE(store.Holds(0));
  store.Clear();
  EXPECT_EQ(store.Count(), 0);
}

// The window's limit, or every game of the file.
TEST(StoreGames, ReadsAsManyGamesAsTheLimitsSay) {
  std::string text;
  for (int k = 1; k <= MaxGames + 5; ++k) text += "1.e4 1-0\r\n";
  for (const auto& [limits, stored, notices] :
       {std::tuple{kWindowReading, std::int64_t{MaxGames}, 1},
        std::tuple{ReadingLimits{}, std::int64_t{MaxGames + 5}, 0}}) {
    MemoryTextFile file(text);
    ASSERT_TRUE(file.OpenForReading("").Ok());
    GameStore store;
    int heard = 0;
    EXPECT_TRUE(StoreGames(file, limits, store, [&heard](const ReaderNotice&) { ++heard; }));
    EXPECT_EQ(store.Count(), stored);
    EXPECT_EQ(heard, notices);
  }
}

}  // namespace
}  // namespace zorvex
