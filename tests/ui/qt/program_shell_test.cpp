// The ends of the program through the real console, report dialog and halt.

#include "ui/qt/program_shell.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QLabel>
#include <QtTest/QTest>

#include "program/termination.h"
#include "support/halt_capture.h"
#include "support/qt/ui_script.h"

namespace zorvex::qt {
namespace {

using testing::HaltCalled;
using testing::UiScript;
using testing::VisibleReportDialog;

// The shell is real, but its two callbacks record instead of acting, and a UiScript plays the
// user. The functions under test wait for input, so a test queues its steps first and then makes
// the call. Steps run in the order they were queued, each once its condition holds.
class ProgramShellTest : public ::testing::Test {
 protected:
  // Runs f; the code the process would have ended with, if it halted.
  template <class F>
  std::optional<int> ExitCodeOf(F&& f) {
    // The halt callback below throws, so a halt unwinds out of f to here. An empty result means
    // that f returned normally, which keeps a plain return apart from an exit with code 0.
    try {
      f();
    } catch (const HaltCalled& halt) {
      return halt.exitCode;
    }
    return std::nullopt;
  }

  // There is no window before the first output, and the script may ask before the call under test
  // has opened one.
  bool Reading() {
    ConsoleWindow* window = shell_.Console().Window();
    return window != nullptr && window->TakingLine();
  }
  bool MarkedInactive() {
    ConsoleWindow* window = shell_.Console().Window();
    return window != nullptr && window->isVisible() &&
           window->windowTitle().endsWith(QLatin1String("[inactive]"));
  }

  // The keys are captured by value because the step runs after this function has returned, from
  // inside the read that it answers.
  void AnswerNextRead(const QString& keys) {
    script_.When([this] { return Reading(); },
                 [this, keys] {
                   QTest::keyClicks(shell_.Console().Window(), keys);
                   QTest::keyClick(shell_.Console().Window(), Qt::Key_Return);
                 });
  }
  void CloseConsoleOnceInactive() {
    script_.When([this] { return MarkedInactive(); },
                 [this] {
                   // Taken before the close: 0 here proves that the halt was still waiting for the
                   // user and had not yet reached the exit callback.
                   exitsBeforeClose_ = exits_.size();
                   shell_.Console().Window()->close();
                 });
  }

  std::vector<int> exits_;
  // No test expects 99, so a step that never ran fails the check against 0.
  std::size_t exitsBeforeClose_ = 99;
  int beeps_ = 0;
  // Declared after the vector and the counter that its callbacks write to, so that both exist
  // before the shell and outlive it.
  ProgramShell shell_{[this](int code) {
                        exits_.push_back(code);
                        throw HaltCalled{code};
                      },
                      [this] { ++beeps_; }};
  // Last, so it is destroyed first, while the shell its steps refer to still exists.
  UiScript script_;
};

TEST_F(ProgramShellTest, QuitAtAPauseClosesTheConsoleAndEndsWithZero) {
  // Blanks around a lower-case q do not stop it from quitting.
  AnswerNextRead(" q ");
  EXPECT_EQ(ExitCodeOf([] { PressEnterToContinue(); }), 0);
  EXPECT_TRUE(script_.Done());
  EXPECT_FALSE(shell_.Console().IsOpen());
  EXPECT_EQ(exits_, std::vector<int>{0});
}

TEST_F(ProgramShellTest, AnyOtherAnswerAtAPauseReturns) {
  AnswerNextRead("x");
  EXPECT_EQ(ExitCodeOf([] { PressEnterToContinue(); }), std::nullopt);
  EXPECT_TRUE(shell_.Console().IsOpen());
  EXPECT_EQ(shell_.Console().Window()->toPlainText(),
            QStringLiteral("\n Press Enter to continue... x\n"));
  EXPECT_TRUE(exits_.empty());
}

TEST_F(ProgramShellTest, EnterAtATerminatingErrorEndsWithZeroOnceTheConsoleIsClosed) {
  AnswerNextRead("");
  CloseConsoleOnceInactive();
  EXPECT_EQ(ExitCodeOf([] { TerminateProgram("Logic 376"); }), 0);
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(exitsBeforeClose_, 0u);
  EXPECT_EQ(exits_, std::vector<int>{0});
  EXPECT_EQ(beeps_, 0);
  // The window object outlives its closing, so its text can still be read here.
  EXPECT_EQ(shell_.Console().Window()->toPlainText(),
            QStringLiteral("\nTerminating Error: Logic 376\nPress Enter to Halt...\n"));
}

TEST_F(ProgramShellTest, AnAnswerAtATerminatingErrorShowsTheReportThenEndsWith999) {
  QWidget mainWindow;
  mainWindow.show();
  QString shown;
  // Both start opposite to what is expected, so a skipped step shows up as a failure.
  bool mainEnabled = true, consoleEnabled = false;
  AnswerNextRead("x");
  script_.When([] { return VisibleReportDialog() != nullptr; },
               [&] {
                 // Everything is read while the dialog is up: the report blocks the main window
                 // only for that time, and its label may be gone after the close.
                 shown = VisibleReportDialog()->findChild<QLabel*>("control2")->text();
                 mainEnabled = mainWindow.isEnabled();
                 consoleEnabled = shell_.Console().Window()->isEnabled();  // for scrolling
                 VisibleReportDialog()->close();
               });
  CloseConsoleOnceInactive();
  EXPECT_EQ(ExitCodeOf([] { TerminateProgram("pgmr err 2846; 2nd nil"); }), 999);
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(shown, QStringLiteral("pgmr err 2846; 2nd nil"));
  EXPECT_EQ(beeps_, 1);
  EXPECT_EQ(exitsBeforeClose_, 0u);
  EXPECT_EQ(exits_, std::vector<int>{999});
  EXPECT_FALSE(mainEnabled);
  EXPECT_TRUE(consoleEnabled);
}

TEST_F(ProgramShellTest, AHaltKeepsTheConsoleAndHoldsOtherWindowsUntilItIsClosed) {
  QWidget otherWindow;
  otherWindow.show();
  bool otherEnabledWhileWaiting = true;
  shell_.Console().Write("Games in file exceed 4000. Balance ignored.");
  script_.When([this] { return MarkedInactive(); },
               [&] {
                 otherEnabledWhileWaiting = otherWindow.isEnabled();
                 exitsBeforeClose_ = exits_.size();
                 shell_.Console().Window()->close();
               });
  EXPECT_EQ(ExitCodeOf([] { Halt(999); }), 999);
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(exitsBeforeClose_, 0u);
  EXPECT_FALSE(otherEnabledWhileWaiting);
  EXPECT_EQ(exits_, std::vector<int>{999});
}

TEST_F(ProgramShellTest, EndStepsRunOnceInOrderAtTheStartOfAHaltBeforeItWaitsForTheConsole) {
  std::vector<int> ran;
  std::size_t ranBeforeWait = 99;
  shell_.AtEnd([&] { ran.push_back(1); });
  shell_.AtEnd([&] { ran.push_back(2); });
  shell_.Console().Write("Move 1 not found");
  script_.When([this] { return MarkedInactive(); },
               [&] {
                 ranBeforeWait = ran.size();
                 shell_.Console().Window()->close();
               });
  EXPECT_EQ(ExitCodeOf([] { Halt(999); }), 999);
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(ranBeforeWait, 2u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));

  // The console was closed during the first halt, so this one ends without waiting. The throwing
  // callback is what lets one test halt twice: exits_ becomes 999, 0 while ran stays 1, 2.
  EXPECT_EQ(ExitCodeOf([] { Halt(0); }), 0);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(exits_, (std::vector<int>{999, 0}));
}

TEST_F(ProgramShellTest, AHaltWithoutAnOpenConsoleEndsAtOnce) {
  EXPECT_EQ(ExitCodeOf([] { Halt(0); }), 0);
  EXPECT_EQ(shell_.Console().Window(), nullptr);
  EXPECT_EQ(exits_, std::vector<int>{0});
}

}  // namespace
}  // namespace zorvex::qt
