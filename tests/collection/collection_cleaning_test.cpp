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

// A game that fails to replay is named with its move. A game set up from a
// FEN replays from that position and is kept when it does; one whose FEN is
// no position to play from, and one of a variant that is not replayed, are
// named as such.
TEST(CleanCollection, DroppedGamesSayWhy) {
  const std::string odds =
      "[Event \"Odds\"]\r\n[SetUp \"1\"]\r\n[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/R1BQKBNR w "
      "KQkq - 0 1\"]\r\n";
  const std::string text =
      odds + "1.e4 {the knight is gone} e5 2.Bc4 1-0\r\n\r\n" +
      "[Event \"Fine\"]\r\n1.e4 e5 1/2-1/2\r\n\r\n"
      "[Event \"Bad\"]\r\n[Annotator \"[FEN in a value\"]\r\n1.e4 e5 2.Ke3 0-1\r\n\r\n"
      "1...e5 0-1\r\n\r\n" +
      odds + "1.Nc3 e5 1-0\r\n\r\n" +
      "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\r\n1.e4 *\r\n\r\n"
      "[Variant \"Crazyhouse\"]\r\n1.e4 e5 *\r\n";
  const Cleaned cleaned = Clean(text);
  EXPECT_EQ(cleaned.outcome.counts.kept, 2);
  EXPECT_EQ(cleaned.written.substr(0, cleaned.written.find("[Event \"Fine\"]")),
            "\r\n" + odds + "\r\n1.e4 e5 2.Bc4 1-0\r\n\r\n");
  struct Drop {
    std::int64_t game;
    DropReason reason;
    const char* text;
  };
  const Drop drops[] = {
      {3, DropReason::BadMove, "Bad move: (2.Ke3)"},
      {4, DropReason::BadMove, "Bad move: (1.Nc3)"},
      {5, DropReason::BadPosition, "Bad FEN (8/8/8/8/8/8/8/8 w - - 0 1): White has no king"},
      {6, DropReason::OtherVariant, "Variant not replayed: Crazyhouse"},
  };
  ASSERT_EQ(cleaned.dropped.size(), std::size(drops));
  for (std::size_t k = 0; k < std::size(drops); ++k) {
    EXPECT_EQ(cleaned.dropped[k].gameNumber, drops[k].game);
    EXPECT_EQ(cleaned.dropped[k].reason, drops[k].reason) << drops[k].text;
    EXPECT_EQ(DroppedGameText(cleaned.dropped[k]), drops[k].text);
  }
  EXPECT_EQ(cleaned.notices, std::vector<std::string>{"Move 1 not found"});
}

// A game set up with Black to move keeps the move number it begins with,
// which its reading needs, while the numbers that resume Black's moves go.
TEST(CleanCollection, ASetUpGameKeepsItsFirstMoveNumber) {
  const std::string text =
      "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 23\"]\r\n23... Kd7 {only move} 24. e4 Ke6 "
      "(24...Kc6) 25. Ke2 24... Kd6 *\r\n";
  const Cleaned cleaned = Clean(text);
  EXPECT_EQ(cleaned.outcome.counts.kept, 1);
  EXPECT_EQ(
      cleaned.written,
      "\r\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 23\"]\r\n23...Kd7 24.e4 Ke6 25.Ke2 Kd6 *\r\n");
}

}  // namespace
}  // namespace zorvex
