#include "collection/collection_cleaning.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "text/memory_text_file.h"

namespace zorvex {
namespace {

// A game file of the test's own, removed at the end.
class GameFile {
 public:
  explicit GameFile(const std::string& text)
      : path_((std::filesystem::temp_directory_path() /
               ("zorvex-cleaning-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".pgn"))
                  .string()) {
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~GameFile() { std::filesystem::remove(path_); }
  GameFile(const GameFile&) = delete;
  GameFile& operator=(const GameFile&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

struct Cleaned {
  CleaningOutcome outcome;
  std::vector<DroppedGame> dropped;
  std::vector<std::string> notices;
  std::string written;
};

Cleaned Clean(const std::string& text, int jobs = 1) {
  const GameFile file(text);
  Cleaned cleaned;
  CleaningReport report;
  report.dropped = [&](const DroppedGame& game) { cleaned.dropped.push_back(game); };
  report.notice = [&](const ReaderNotice& notice) {
    cleaned.notices.push_back(NoticeText(notice));
  };
  MemoryTextFile output;
  EXPECT_TRUE(output.CreateForWriting("").Ok());
  cleaned.outcome = CleanCollection(file.Path(), output, report, jobs);
  EXPECT_EQ(output.Close().Code(), 0);
  cleaned.written = output.Text();
  return cleaned;
}

// An annotation of n characters in braces.
std::string Comment(std::size_t n) { return "{" + std::string(n - 2, 'c') + "}"; }

// Each game is read whole before the limit on the stored text applies: a
// long annotated game whose moves fit is kept; one whose moves alone are too
// long is dropped with the reader's notice, and the reading goes on.
TEST(CleanCollection, TheTextLimitAppliesToTheCleanedGame) {
  std::string longMoves = "1.Nf3 Nf6";
  for (int n = 2; longMoves.size() < 9100; ++n) {
    longMoves += " " + std::to_string(n) + (n % 2 == 0 ? ".Ng1 Ng8" : ".Nf3 Nf6");
  }
  const std::string text = "[Event \"Annotated\"]\r\n1.e4 " + Comment(20'000) + " e5 1-0\r\n\r\n" +
                           "[Event \"Too long\"]\r\n" + longMoves + " 0-1\r\n\r\n" +
                           "[Event \"Short\"]\r\n1.d4 d5 *\r\n";
  const Cleaned cleaned = Clean(text);
  ASSERT_TRUE(cleaned.outcome.read);
  EXPECT_EQ(cleaned.outcome.counts.games, 3);
  EXPECT_EQ(cleaned.outcome.counts.kept, 2);
  EXPECT_EQ(cleaned.outcome.counts.dropped, 1);
  EXPECT_EQ(cleaned.written,
            "\r\n[Event \"Annotated\"]\r\n\r\n1.e4 e5 1-0\r\n"
            "\r\n[Event \"Short\"]\r\n\r\n1.d4 d5 *\r\n");
  ASSERT_EQ(cleaned.dropped.size(), 1u);
  EXPECT_EQ(cleaned.dropped[0].gameNumber, 2);
  EXPECT_EQ(cleaned.dropped[0].reason, DropReason::ReaderNotice);
  EXPECT_EQ(cleaned.dropped[0].message, "Too much game text preceding terminator");
  EXPECT_TRUE(cleaned.notices.empty());
}

// A game that fails to replay is named with its move; with a [FEN or [SetUp
// tag it is named as a game that starts from a set-up position.
TEST(CleanCollection, DroppedGamesSayWhy) {
  const std::string text =
      "[Event \"Odds\"]\r\n[SetUp \"1\"]\r\n[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/R1BQKBNR w "
      "KQkq - 0 1\"]\r\n1.Nc3 e5 1-0\r\n\r\n"
      "[Event \"Fine\"]\r\n1.e4 e5 1/2-1/2\r\n\r\n"
      "[Event \"Bad\"]\r\n[Annotator \"[FEN in a value\"]\r\n1.e4 e5 2.Ke3 0-1\r\n\r\n"
      "1...e5 0-1\r\n";
  const Cleaned cleaned = Clean(text);
  EXPECT_EQ(cleaned.outcome.counts.kept, 2);
  ASSERT_EQ(cleaned.dropped.size(), 1u);
  EXPECT_EQ(cleaned.dropped[0].gameNumber, 3);
  EXPECT_EQ(cleaned.dropped[0].reason, DropReason::BadMove);
  EXPECT_EQ(DroppedGameText(cleaned.dropped[0]), "Bad move: (2.Ke3)");
  EXPECT_EQ(cleaned.notices, std::vector<std::string>{"Move 1 not found"});

  // The knight on c3 has a way there from b1 in the initial position, so the
  // odds game replays; with a move it cannot make there it is dropped.
  std::string odds = text.substr(0, text.find("\r\n\r\n"));
  odds.replace(odds.find(" 1-0"), 0, " 2.Bb5");
  const Cleaned setUp = Clean(odds + "\r\n");
  ASSERT_EQ(setUp.dropped.size(), 1u);
  EXPECT_EQ(setUp.dropped[0].reason, DropReason::SetUpPosition);
  EXPECT_EQ(DroppedGameText(setUp.dropped[0]),
            "starts from a set-up position ([FEN or [SetUp tag), which Zorvex replays from the "
            "initial position: Bad move: (2.Bb5)");
}

TEST(StartsFromSetUp, OnlyTagsAtTheStartOfALine) {
  EXPECT_TRUE(StartsFromSetUp("[FEN \"8/8/8/8/8/8/8/K6k w - - 0 1\"]"));
  EXPECT_TRUE(StartsFromSetUp("[Event \"x\"]\r[SetUp \"1\"]\r"));
  EXPECT_FALSE(StartsFromSetUp("[Event \"[FEN \"]\r"));
  EXPECT_FALSE(StartsFromSetUp("[FENCE \"x\"]\r"));
}

// More games than the window reads, on several threads: every one is
// written, in file order, the same as on one.
TEST(CleanCollection, EveryGameOnAnyNumberOfThreads) {
  std::string text;
  for (int game = 1; game <= 4500; ++game) {
    text += "[Round \"" + std::to_string(game) + "\"]\r\n1.e4 {x} e5 " +
            (game % 1000 == 0 ? "2.Ke3 " : "") + "1-0\r\n\r\n";
  }
  const Cleaned one = Clean(text, 1);
  const Cleaned eight = Clean(text, 8);
  EXPECT_EQ(one.outcome.counts.games, 4500);
  EXPECT_EQ(one.outcome.counts.kept, 4496);
  EXPECT_EQ(one.written, eight.written);
  ASSERT_EQ(eight.dropped.size(), 4u);
  EXPECT_EQ(eight.dropped[3].gameNumber, 4000);
  EXPECT_NE(one.written.find("[Round \"4500\"]"), std::string::npos);
}

TEST(CleanCollection, AFileWithoutGamesWritesNothing) {
  const Cleaned cleaned = Clean("\r\n\r\n   \r\n");
  EXPECT_FALSE(cleaned.outcome.read);
  EXPECT_EQ(cleaned.outcome.message, "No games to get");
  EXPECT_EQ(cleaned.written, "");
}

}  // namespace
}  // namespace zorvex
