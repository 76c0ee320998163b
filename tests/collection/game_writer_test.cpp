/*
 * Checks the bytes WriteGame puts out for a stored text: an empty line first, each CR turned into
 * CR LF, and a line break after the result. Most output is captured in memory; one test goes
 * through a disk file, and another makes a write fail to follow the error code from WriteGame
 * through CheckIOResult to the halt.
 */
#include "pgn/game_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "program/termination.h"
#include "reader_fixture.h"
#include "support/failing_text_file.h"
#include "support/halt_capture.h"
#include "support/recording_report.h"
#include "text/text_file.h"

namespace zorvex {
namespace {

using testing::FailingTextFile;
using testing::HaltCodeOf;

class WriteGameTest : public testing::ReaderTest {};

// What WriteGame puts out for one text, captured in memory.
std::string Written(const std::string& text) {
  // The limit of a million bytes is far above what these texts need, so no write fails here.
  FailingTextFile file(1'000'000);
  EXPECT_TRUE(file.CreateForWriting("out.pgn").Ok());
  EXPECT_TRUE(WriteGame(file, text).Ok());
  return file.Written();
}

TEST_F(WriteGameTest, CrLfLinesAndOneEmptyLineBeforeTheMoves) {
  struct Case {
    const char* what;
    std::string text;
    std::string written;
  };
  // The extra empty line goes in at the first place where a line ending in a square bracket is
  // followed by one beginning with 1, whether or not the bracket closes a tag. A later match, such
  // as "[2]" before "1-0", is left alone.
  const Case cases[] = {
      {"tags then move 1", "[Event \"x\"]\r[Site \"y\"]\r1.e4 e5\r2.Nf3 1-0",
       "\r\n[Event \"x\"]\r\n[Site \"y\"]\r\n\r\n1.e4 e5\r\n2.Nf3 1-0\r\n"},
      {"no tags", "1.e4 1-0", "\r\n1.e4 1-0\r\n"},
      {"moves after a comment line", "[Event \"x\"]\r{opening} 1.e4 1-0",
       "\r\n[Event \"x\"]\r\n{opening} 1.e4 1-0\r\n"},
      {"only the first place", "[Event \"x\"]\r1.e4 {see [2]\r1-0",
       "\r\n[Event \"x\"]\r\n\r\n1.e4 {see [2]\r\n1-0\r\n"},
      {"the first place need not follow the tags", "[Event \"x\"]\r{a]\r1.e4 1-0",
       "\r\n[Event \"x\"]\r\n{a]\r\n\r\n1.e4 1-0\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Written(c.text), c.written) << c.what;
}

TEST_F(WriteGameTest, GamesFollowEachOtherOnDisk) {
  const std::string path = (folder / "marked.pgn").string();
  DiskTextFile file;
  ASSERT_TRUE(file.CreateForWriting(path).Ok());
  EXPECT_TRUE(WriteGame(file, "[Event \"a\"]\r1.e4 1-0").Ok());
  EXPECT_TRUE(WriteGame(file, "[Event \"b\"]\r1.d4 *").Ok());
  EXPECT_EQ(file.Close().Code(), 0);
  EXPECT_EQ(testing::ReadBytes(path),
            "\r\n[Event \"a\"]\r\n\r\n1.e4 1-0\r\n\r\n[Event \"b\"]\r\n\r\n1.d4 *\r\n");
}

TEST_F(WriteGameTest, AFailedWriteIsReportedAt614) {
  testing::RecordingReportPlatform report;
  // The first game takes 27 bytes, so it fits in the 30 allowed. The second gets out only its
  // leading CR LF and the opening bracket before the write fails with code 61.
  FailingTextFile file(30, 61);
  ASSERT_TRUE(file.CreateForWriting("marked.pgn").Ok());
  // The saving of marked games checks each game's result so.
  const auto writeAndCheck = [&file](std::string_view text) {
    CheckIOResult(kWriteGameCheck, WriteGame(file, text).Code());
  };
  // No halt code means that the check let the program go on; the failed second write ends it with
  // 999 after one dialog.
  EXPECT_EQ(HaltCodeOf([&] { writeAndCheck("[Event \"a\"]\r1.e4 1-0"); }), std::nullopt);
  EXPECT_EQ(HaltCodeOf([&] { writeAndCheck("[Event \"b\"]\r1.d4 *"); }), 999);
  ASSERT_EQ(report.Dialogs().size(), 1u);
  EXPECT_EQ(report.Dialogs().front().text,
            "An I/O error has occurred at 614. The result code is 61");
  EXPECT_EQ(file.Written(), "\r\n[Event \"a\"]\r\n\r\n1.e4 1-0\r\n\r\n[");
}

}  // namespace
}  // namespace zorvex
