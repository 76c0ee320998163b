/*
 * Checks how the program stops or goes on after a prompt or an I/O result. A test scripts the
 * console reply or hands in a result code, and HaltCodeOf runs the call and gives the halt code,
 * or no value when the call returned. The recording platform keeps the dialogs for the tests to
 * read, and it must exist before the call runs.
 */
#include "program/termination.h"

#include <gtest/gtest.h>

#include <string>

#include "support/failing_text_file.h"
#include "support/halt_capture.h"
#include "support/recording_report.h"
#include "support/scripted_console.h"

namespace zorvex {
namespace {

using testing::FailingTextFile;
using testing::HaltCodeOf;
using testing::RecordingReportPlatform;
using testing::ScriptedConsole;

TEST(TerminateProgram, EnterAloneEndsWithZeroAndNoDialog) {
  ScriptedConsole console({""});
  RecordingReportPlatform report;
  EXPECT_EQ(HaltCodeOf([] { TerminateProgram("Fatal Error: Logic Error #0999 5019"); }), 0);
  EXPECT_EQ(console.Transcript(),
            "\nTerminating Error: Fatal Error: Logic Error #0999 5019\n"
            "Press Enter to Halt...\n");
  EXPECT_TRUE(report.Dialogs().empty());
}

TEST(TerminateProgram, AnyOtherReplyShowsTheReportDialogAndEndsWith999) {
  for (const char* reply : {"x", "a long reply"}) {
    ScriptedConsole console({reply});
    RecordingReportPlatform report;
    // The halt code is 999 although the text names 376, so it is not read from the message.
    EXPECT_EQ(HaltCodeOf([] { TerminateProgram("Logic 376"); }), 999);
    ASSERT_EQ(report.Dialogs().size(), 1u);
    const auto& shown = report.Dialogs().front();
    EXPECT_EQ(shown.appName, "PELDOR");
    EXPECT_EQ(shown.templateName, "FATALD");
    EXPECT_EQ(shown.className, "FATALD");
    EXPECT_EQ(shown.iconName, "FATALD");
    EXPECT_EQ(shown.itemId, 2);
    EXPECT_EQ(shown.text, "Logic 376");
    EXPECT_EQ(shown.beeps, 1);
    EXPECT_TRUE(shown.loopRan);
  }
}

TEST(ReportDialog, ShowsAtMost255Characters) {
  ScriptedConsole console({"x"});
  RecordingReportPlatform report;
  const std::string message(300, 'm');
  EXPECT_EQ(HaltCodeOf([&] { TerminateProgram(message); }), 999);
  ASSERT_EQ(report.Dialogs().size(), 1u);
  // 300 characters go in and 255 reach the dialog, with the halt code unchanged.
  EXPECT_EQ(report.Dialogs().front().text, std::string(255, 'm'));
}

// The reply must be a lone Q in either case once the blanks around it are dropped, so " q " quits,
// while "QQ" and "x q" let the program go on.
TEST(PressEnterToContinue, QuitAnswersEndWithZeroOthersReturn) {
  struct Case {
    const char* reply;
    bool quits;
  } cases[] = {{" q ", true},   {"Q", true}, {"q", true},   {"QQ", false},
               {"quit", false}, {"", false}, {"x q", false}};
  for (const Case& c : cases) {
    ScriptedConsole console({c.reply});
    const auto code = HaltCodeOf([] { PressEnterToContinue(); });
    if (c.quits) {
      EXPECT_EQ(code, 0) << '"' << c.reply << '"';
      EXPECT_TRUE(console.Closed());
    } else {
      EXPECT_FALSE(code.has_value()) << '"' << c.reply << '"';
      EXPECT_FALSE(console.Closed());
    }
    EXPECT_EQ(console.Transcript().rfind("\n Press Enter to continue... ", 0), 0u);
  }
}

TEST(CheckIOResult, QuietWithoutFailureReportsTheFirstFailure) {
  RecordingReportPlatform report;
  // Result 0 means no failure, so the call returns without a halt or a dialog.
  EXPECT_FALSE(HaltCodeOf([] { CheckIOResult(614, 0); }).has_value());
  EXPECT_TRUE(report.Dialogs().empty());

  // The file keeps its first failure, and a later write gives that.
  FailingTextFile file(0, 28);
  ASSERT_TRUE(file.CreateForWriting("marked.pgn").Ok());
  EXPECT_EQ(file.Write("a").Code(), 28);
  // The text joins the caller's place, 614, and the code 28 that the second write still returns.
  EXPECT_EQ(HaltCodeOf([&] { CheckIOResult(614, file.Write("b").Code()); }), 999);
  ASSERT_EQ(report.Dialogs().size(), 1u);
  EXPECT_EQ(report.Dialogs().front().text,
            "An I/O error has occurred at 614. The result code is 28");
}

}  // namespace
}  // namespace zorvex
