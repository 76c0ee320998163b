// A read that fails part way through a file ends it early, keeps the games
// before the failure, and leaves no failure pending for the next file
// operation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/game_store.h"
#include "reader_fixture.h"
#include "text/io_result.h"

namespace zorvex {
namespace {

// Serves lines from memory and fails like a bad disk sector at line `failAt`.
class FailingReadFile final : public TextFile {
 public:
  FailingReadFile(std::vector<std::string> lines, std::size_t failAt)
      : lines_(std::move(lines)), failAt_(failAt) {}

 protected:
  int DoOpenForReading(const std::string&) override { return 0; }
  int DoCreateForWriting(const std::string&) override { return kIONotOpenForOutput; }
  int DoClose() override { return 0; }
  int DoReadLine(char* buffer, std::size_t capacity, std::size_t& stored) override {
    if (next_ == failAt_) return 5;  // input/output error
    const std::string& line = lines_[next_++];
    stored = std::min(capacity, line.size());
    line.copy(buffer, stored);
    return 0;
  }
  int DoAtEnd(bool& atEnd) override {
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
  EXPECT_EQ(TakeIOResult(), 0);
}

}  // namespace
}  // namespace zorvex
