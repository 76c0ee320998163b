/*
 * Tests the Qt report dialog in two ways: directly, through the window that the platform creates,
 * and by the whole route of ShowReportDialog(), which ends in a halt. The fixture installs its own
 * platform for each test and puts the previous one back afterwards, as the installed platform is
 * shared by the whole process. A report holds its caller until the dialog is closed, so a test
 * sets up its UiScript first, and the script reads and closes the dialog from within.
 */
#include "ui/qt/report_platform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include "support/halt_capture.h"
#include "support/qt/ui_script.h"

namespace zorvex::qt {
namespace {

using testing::HaltCalled;
using testing::UiScript;
using testing::VisibleReportDialog;

QLabel* MessageControl(QDialog& dialog) {
  return dialog.findChild<QLabel*>(QStringLiteral("control2"));
}

// The report platform installed, with the beep counted and halts caught.
class QtReportTest : public ::testing::Test {
 protected:
  QtReportTest() : previous_(SetReportPlatform(&platform_)) {}
  // Runs before the members are destroyed, so the installed pointer never outlives platform_.
  ~QtReportTest() override { SetReportPlatform(previous_); }

  // Shows the message; returns the code of the halt that follows.
  std::optional<int> Report(const std::string& message) {
    // Has to live through the call, so that the halt arrives as an exception. If no halt follows,
    // nullopt comes back and fails the comparison with 999.
    testing::HaltCapture capture;
    try {
      ShowReportDialog(message);
    } catch (const HaltCalled& halt) {
      return halt.exitCode;
    }
    return std::nullopt;
  }

  int beeps_ = 0;
  QtReportPlatform platform_{[this] { ++beeps_; }};

 private:
  // Declared after platform_, so platform_ is already built when the constructor installs it.
  ReportPlatform* previous_;
};

TEST_F(QtReportTest, TheDialogCarriesTheTemplatesNameAndIsShownFromTheStart) {
  auto window = platform_.CreateApplication("PELDOR", "FATALD", "FATALD", "FATALD");
  // The cast is unchecked and relies on QtReportPlatform creating ReportWindow objects.
  QDialog* dialog = static_cast<ReportWindow&>(*window).Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->objectName(), QStringLiteral("FATALD"));
  EXPECT_EQ(dialog->property("windowClass").toString(), QStringLiteral("FATALD"));
  EXPECT_FALSE(dialog->windowIcon().isNull());
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_NE(MessageControl(*dialog), nullptr);
  EXPECT_TRUE(MessageControl(*dialog)->wordWrap());
  EXPECT_TRUE(window->ShowNormal());
}

TEST_F(QtReportTest, ShowsTheMessageBeepsOnceAndEndsWith999WhenClosed) {
  const std::string message = "An I/O error has occurred at 614. The result code is 5";
  struct Way {
    const char* name;
    // A plain function pointer is enough, as the lambdas capture nothing and get the dialog as an
    // argument.
    void (*close)(QDialog&);
  } ways[] = {
      {"OK button",
       [](QDialog& d) {
         QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("control1")), Qt::LeftButton);
       }},
      {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"close box", [](QDialog& d) { d.close(); }},
  };
  for (const Way& way : ways) {
    // The three ways share one fixture, so the count starts again for each; otherwise the second
    // would end at 2.
    beeps_ = 0;
    QString shown;
    UiScript script;
    script.When([] { return VisibleReportDialog() != nullptr; },
                [&] {
                  QDialog& dialog = *VisibleReportDialog();
                  shown = MessageControl(dialog)->text();
                  way.close(dialog);
                });
    EXPECT_EQ(Report(message), 999) << way.name;
    EXPECT_TRUE(script.Done()) << way.name;
    EXPECT_EQ(shown.toStdString(), message) << way.name;
    EXPECT_EQ(beeps_, 1) << way.name;
    EXPECT_EQ(VisibleReportDialog(), nullptr) << way.name;
  }
}

TEST_F(QtReportTest, AMessageOf255CharactersFitsTheDialog) {
  std::string message;
  while (message.size() < 255) message += "Fatal ";
  // The loop stops at 43 times 6 = 258 characters, and the last three are cut off.
  message.resize(255);
  int heightNeeded = 0, heightGiven = 0;
  QString shown;
  UiScript script;
  script.When([] { return VisibleReportDialog() != nullptr; },
              [&] {
                QLabel* label = MessageControl(*VisibleReportDialog());
                shown = label->text();
                // Measured while the dialog is on screen, at the width the label really has there:
                // the wrapped text may need no more than the height it was given.
                heightNeeded = label->heightForWidth(label->width());
                heightGiven = label->height();
                VisibleReportDialog()->close();
              });
  EXPECT_EQ(Report(message), 999);
  EXPECT_EQ(shown.size(), 255);
  EXPECT_LE(heightNeeded, heightGiven);
}

TEST_F(QtReportTest, AMissingTemplateShowsNothingAndTheLoopReturns) {
  auto window = platform_.CreateApplication("PELDOR", "NOSUCH", "NOSUCH", "NOSUCH");
  EXPECT_EQ(static_cast<ReportWindow&>(*window).Dialog(), nullptr);
  EXPECT_FALSE(window->ShowNormal());
  // Without a dialog there is nothing to close, so the loop has to return by itself; if it waited,
  // the test would hang here.
  platform_.RunMessageLoop(*window);
}

}  // namespace
}  // namespace zorvex::qt
