// A read that fails part way through a file ends it early, keeps the games
// before the failure, and is kept by the file alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/game_store.h"
#include "reader_fixture.h"
#include "text/memory_text_file.h"

namespace zorvex {
namespace {

// Serves lines from memory and fails like a bad disk sector at line `failAt`.
class FailingReadFile final : public TextFile {
 public:
  FailingReadFile(std::vector<std::string> lines, std::size_t failAt)
      : lines_(std::move(lines)), failAt_(failAt) {}

 protected:
  int DoOpenForReading(const std::string&, bool& empty) override {
    empty = lines_.empty();
    return 0;
  }
  int DoCreateForWriting(const std::string&) override { return kIONotOpenForOutput; }
  int DoClose() override { return 0; }
  int DoReadLine(std::size_t capacity, std::string_view& line, bool& atEnd) override {
    if (next_ == failAt_) return 5;  // input/output error
    line = std::string_view(lines_[next_++]).substr(0, capacity);
    atEnd = next_ >= lines_.size();
    return 0;
  }
  int DoWrite(std::string_view) override { return kIONotOpenForOutput; }

 private:
  std::vector<std::string> lines_;
  std::size_t failAt_;
  std::size_t next_ = 0;
};

using ReadFailureTest = testing::ReaderTest;

TEST_F(ReadFailureTest, GamesBeforeTheFailureStayAndNothingStaysPending) {
  FailingReadFile file({"[Event \"a\"]", "1.e4 e5 1-0", "", "[Event \"b\"]", "1.d4 d5 1-0"}, 3);
  std::string text;
  ASSERT_TRUE(LoadGameFile(file, "disk.pgn", games, testing::ShowInConsole, text)) << text;
  EXPECT_EQ(games.Count(), 1);
  EXPECT_EQ(file.Failure().Code(), 5);
  // The next file operation goes through.
  MemoryTextFile next;
  EXPECT_TRUE(next.CreateForWriting("saved.pgn").Ok());
  EXPECT_TRUE(next.Write("x").Ok());
}

}  // namespace
}  // namespace zorvex
