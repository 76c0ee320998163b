/*
 * Checks how an error report turns a coded message and two numbers into one line, and how the
 * program then ends. ReportedLine runs a report against a scripted console and cuts the line out
 * of the transcript, so the table of cases compares plain text. The other tests cover the fields
 * kept on the report, the dialog after a reply other than Enter, and the choice between the global
 * ErrorReporter and a local report.
 */
#include "program/error_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/halt_capture.h"
#include "support/recording_report.h"
#include "support/scripted_console.h"

namespace zorvex {
namespace {

using testing::HaltCodeOf;
using testing::RecordingReportPlatform;
using testing::ScriptedConsole;

// The line a report hands to the termination, read back from the console.
std::string ReportedLine(ErrorReport& report, std::string_view text, std::int32_t number,
                         std::int32_t reference) {
  ScriptedConsole console({""});
  const auto code = HaltCodeOf([&] { report.Report(text, number, reference); });
  EXPECT_EQ(code, 0) << "a report must end the program";
  const std::string& out = console.Transcript();
  const std::string head = "\nTerminating Error: ";
  const std::string tail = "\nPress Enter to Halt...\n";
  // A transcript without the expected opening comes back in angle brackets, so the comparison
  // fails and shows it whole. The size check also keeps the unsigned length below from wrapping.
  if (out.rfind(head, 0) != 0 || out.size() < head.size() + tail.size()) return "<" + out + ">";
  return out.substr(head.size(), out.size() - head.size() - tail.size());
}

// The first character picks the severity: 9 is fatal, 8 severe, and the others here warn. The
// four-character code is cut off, so "9---" leaves an empty message and two spaces. Numbers are
// padded to four places, 12345 does not fit and prints as stars, and 70000 wraps at 16 bits to
// 70000 - 65536 = 4464.
TEST(ErrorReport, ComposesTheLineFromSeverityMessageNumberAndReference) {
  struct Case {
    const char* text;
    std::int32_t number;
    std::int32_t reference;
    const char* line;
  } cases[] = {
      {"9---Not enough memory", 999, 5010, "Fatal Error: Not enough memory #0999 5010"},
      {"9---Logic Error", 999, 5019, "Fatal Error: Logic Error #0999 5019"},
      {"9---Logic Error", 999, 5030, "Fatal Error: Logic Error #0999 5030"},
      {"9---Logic Error", 999, 5040, "Fatal Error: Logic Error #0999 5040"},
      {"9---Logic Error", 999, 5050, "Fatal Error: Logic Error #0999 5050"},
      {"9---Logic Error", 999, 5060, "Fatal Error: Logic Error #0999 5060"},
      {"9---Logic", 666, 8324, "Fatal Error: Logic #0666 8324"},
      {"9---Logic Error", 999, 7777, "Fatal Error: Logic Error #0999 7777"},
      {"8---x", 1, 2, "Severe Error: x #0001 0002"},
      {"7---x", 1, 2, "Warning: x #0001 Ref: 0002"},
      {"0---x", 1, 2, "Warning: x #0001 Ref: 0002"},
      // A letter sorts after "8": a warning with the plain separator.
      {"A---x", 1, 2, "Warning: x #0001 0002"},
      {"9---", 1, 2, "Fatal Error:  #0001 0002"},
      {"9---x", 12345, 2, "Fatal Error: x #**** 0002"},
      {"9---x", -5, 2, "Fatal Error: x #-005 0002"},
      {"9---x", 70000, 2, "Fatal Error: x #4464 0002"},
      {"9---x", 1, 70000, "Fatal Error: x #0001 4464"},
  };
  for (const Case& c : cases) {
    ErrorReport report;
    EXPECT_EQ(ReportedLine(report, c.text, c.number, c.reference), c.line) << c.text;
  }
}

TEST(ErrorReport, KeepsCodeMessageAndNumbers) {
  ErrorReport report;
  ReportedLine(report, "8---Disk full", -7, 70000);
  EXPECT_EQ(report.code, "8---");
  EXPECT_EQ(report.message, "Disk full");
  EXPECT_EQ(report.number, -7);
  // The field keeps 70000 whole; only the composed line shows it as 4464.
  EXPECT_EQ(report.reference, 70000);
}

TEST(ErrorReport, AnyReplyButEnterEndsThroughTheReportDialogWith999) {
  ScriptedConsole console({"x"});
  RecordingReportPlatform dialogs;
  ErrorReport report;
  EXPECT_EQ(HaltCodeOf([&] { report.Report("9---Logic Error", 999, 5019); }), 999);
  ASSERT_EQ(dialogs.Dialogs().size(), 1u);
  EXPECT_EQ(dialogs.Dialogs().front().text, "Fatal Error: Logic Error #0999 5019");
}

TEST(ReportError, UsesTheInstanceWhenThereIsOneAndALocalOneOtherwise) {
  {
    ScriptedConsole console({""});
    // This half needs the global still null, or it would not reach the local report.
    ASSERT_EQ(ErrorReporter, nullptr);
    EXPECT_EQ(HaltCodeOf([] { ReportError("9---Logic Error", 999, 5019); }), 0);
    EXPECT_NE(console.Transcript().find("Fatal Error: Logic Error #0999 5019"), std::string::npos);
  }
  {
    ScriptedConsole console({""});
    auto instance = std::make_unique<ErrorReport>();
    ErrorReporter = instance.get();
    EXPECT_EQ(HaltCodeOf([] { ReportError("9---Logic", 666, 8324); }), 0);
    // The global does not own the report, so it is cleared before instance goes away.
    ErrorReporter = nullptr;
    // The number is found on the instance, so no local report took its place.
    EXPECT_EQ(instance->reference, 8324);
    EXPECT_NE(console.Transcript().find("Fatal Error: Logic #0666 8324"), std::string::npos);
  }
}

}  // namespace
}  // namespace zorvex
