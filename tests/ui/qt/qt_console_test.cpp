/*
 * Drives a real console window: output opens it, key events answer its reads, and its text and
 * title are checked afterwards. ReadLine and WaitUntilClosed can wait for the user, so a test
 * first queues a UiScript step and then makes the call; the step runs during the wait, once its
 * condition holds. Output goes in as 8-bit text and is compared as Qt strings, so the tests also
 * fix how bytes become characters and typed characters become bytes.
 */
#include "ui/qt/qt_console.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QtTest/QTest>

#include "support/qt/ui_script.h"

namespace zorvex::qt {
namespace {

using testing::UiScript;

// The null check matters because the script may ask before the console has opened its window.
bool Reading(QtConsole& console) {
  return console.Window() != nullptr && console.Window()->TakingLine();
}

// Answers the next read of the console with these keys and Enter.
void AnswerNextRead(UiScript& script, QtConsole& console, const QString& keys) {
  // The console is captured by reference and must outlive the script; the keys are copied because
  // the step runs after this function has returned.
  script.When([&console] { return Reading(console); },
              [&console, keys] {
                QTest::keyClicks(console.Window(), keys);
                QTest::keyClick(console.Window(), Qt::Key_Return);
              });
}

// A key that sends a character QTest cannot name.
void TypeCharacter(QWidget* widget, QChar c) {
  // The character travels in the event's text, not in its key code. sendEvent delivers at once, so
  // the order of several calls is the order of typing.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
  QApplication::sendEvent(widget, &press);
}

TEST(QtConsole, TheFirstOutputOpensTheWindow) {
  // The unary plus turns each lambda into a plain function pointer; without it the two would have
  // different types and could not share one list. Each gets a new console, so each is truly the
  // first output.
  for (const auto& firstOutput :
       {+[](QtConsole& c) { c.Write("notice"); }, +[](QtConsole& c) { c.WriteLineBreak(); }}) {
    QtConsole console;
    EXPECT_EQ(console.Window(), nullptr);
    EXPECT_FALSE(console.IsOpen());
    firstOutput(console);
    ASSERT_NE(console.Window(), nullptr);
    EXPECT_TRUE(console.IsOpen());
    EXPECT_EQ(console.Window()->windowTitle(), QStringLiteral("Zorvex Console"));
  }
}

TEST(QtConsole, ShowsTheLinesInOrder) {
  QtConsole console;
  console.WriteLineBreak();
  console.Write("Error in game text at or about Line 7, Game 1 or 2");
  console.WriteLineBreak();
  console.Write("Move 1 ");
  // Two writes without a line break between them share one line.
  console.Write("not found");
  console.WriteLineBreak();
  console.Write("caf\xE9 \x80");
  EXPECT_EQ(console.Window()->toPlainText(),
            QString::fromUtf8("\nError in game text at or about Line 7, Game 1 or 2\n"
                              "Move 1 not found\ncafé €"));
}

// A file name from the system in UTF-8 is shown as such; the program's
// 8-bit text beside it keeps its code page.
TEST(QtConsole, AUtf8FileNameIsShownAsUtf8) {
  QtConsole console;
  console.Write("7 of the 35 games of /tmp/M\xC3\xBCller.pgn were left out");
  console.WriteLineBreak();
  // The encoding is chosen for each write by itself. C3 BC above is valid UTF-8 and gives ü, while
  // E9 before a bracket is not and is read as Windows-1252 é.
  console.Write("Bad move: (1.K\xE9)");
  EXPECT_EQ(console.Window()->toPlainText(),
            QString::fromUtf8("7 of the 35 games of /tmp/Müller.pgn were left out\n"
                              "Bad move: (1.Ké)"));
}

// The limit cuts the reply, not the echo: "a long reply" with a limit of 5 returns "a lon", yet
// the window shows all twelve characters. Blanks are kept, as " q " shows, so trimming is left to
// the caller.
TEST(QtConsole, ReadEndsAtEnterEchoesAndKeepsAtMostMaxChars) {
  struct Case {
    const char* keys;
    std::size_t maxChars;
    std::string reply;
  } cases[] = {
      {"x", 5, "x"},
      {"", 5, ""},
      {"a long reply", 5, "a lon"},
      {" q ", 255, " q "},
  };
  for (const Case& c : cases) {
    QtConsole console;
    console.Write("Press Enter to Halt...");
    UiScript script;
    AnswerNextRead(script, console, QString::fromLatin1(c.keys));
    EXPECT_EQ(console.ReadLine(c.maxChars), c.reply) << c.keys;
    EXPECT_TRUE(script.Done());
    // The whole typed line is echoed, then the line ends.
    EXPECT_EQ(console.Window()->toPlainText(),
              QStringLiteral("Press Enter to Halt...") + QString::fromLatin1(c.keys) + '\n');
    EXPECT_FALSE(console.Window()->TakingLine());
  }
}

TEST(QtConsole, BackspaceTakesBackTypedCharactersOnly) {
  QtConsole console;
  console.Write("> ");
  UiScript script;
  script.When([&] { return Reading(console); },
              [&] {
                QWidget* window = console.Window();
                QTest::keyClick(window, Qt::Key_Backspace);  // the prompt stays
                QTest::keyClicks(window, "ab");
                QTest::keyClick(window, Qt::Key_Backspace);
                QTest::keyClicks(window, "c");
                // The Enter key of the number pad ends the line as Return does. The whole input is
                // ab, one character taken back, then c, which leaves "ac".
                QTest::keyClick(window, Qt::Key_Enter);
              });
  EXPECT_EQ(console.ReadLine(255), "ac");
  EXPECT_EQ(console.Window()->toPlainText(), QStringLiteral("> ac\n"));
}

TEST(QtConsole, TypedCharactersAreTakenInWindows1252) {
  QtConsole console;
  console.Write("? ");
  UiScript script;
  script.When([&] { return Reading(console); },
              [&] {
                QWidget* window = console.Window();
                TypeCharacter(window, QChar(0x20AC));  // euro sign: byte 0x80
                // Dropped from both the reply and the echo; no question mark stands in for it.
                TypeCharacter(window, QChar(0x2713));  // check mark: not in the code page
                TypeCharacter(window, QChar(0x00E9));
                QTest::keyClick(window, Qt::Key_Return);
              });
  EXPECT_EQ(console.ReadLine(255), "\x80\xE9");
  EXPECT_EQ(console.Window()->toPlainText(), QString::fromUtf8("? €é\n"));
}

TEST(QtConsole, KeysOutsideAReadAreNotTaken) {
  QtConsole console;
  console.Write("notice");
  // No read is running, so these keys are lost. They are neither shown nor saved up for the read
  // below, which returns just "y".
  QTest::keyClicks(console.Window(), "zz");
  UiScript script;
  AnswerNextRead(script, console, "y");
  EXPECT_EQ(console.ReadLine(5), "y");
  EXPECT_EQ(console.Window()->toPlainText(), QStringLiteral("noticey\n"));
}

// Nothing is written first, so the read itself has to open the window. The typed "abc" is
// discarded by the close, and ReadLine must return, since no more keys can come.
TEST(QtConsole, ClosingTheWindowDuringAReadAnswersAnEmptyLine) {
  QtConsole console;
  UiScript script;
  script.When([&] { return Reading(console); },
              [&] {
                QTest::keyClicks(console.Window(), "abc");
                console.Window()->close();
              });
  EXPECT_EQ(console.ReadLine(255), "");
  EXPECT_FALSE(console.IsOpen());
}

// Close hides the window but keeps it and its text. The next output shows it again and carries on
// after "first".
TEST(QtConsole, CloseClosesAtOnceAndOutputOpensAgain) {
  QtConsole console;
  console.Write("first");
  console.Close();
  EXPECT_FALSE(console.IsOpen());
  EXPECT_FALSE(console.Window()->isVisible());
  console.Write(" second");
  EXPECT_TRUE(console.IsOpen());
  EXPECT_EQ(console.Window()->toPlainText(), QStringLiteral("first second"));
}

TEST(QtConsole, WaitUntilClosedMarksTheTitleAndReturnsOnceClosed) {
  QtConsole console;
  console.Write("Terminating Error: Logic 376");
  UiScript script;
  QString titleWhileWaiting;
  script.When([&] { return console.Window()->windowTitle().endsWith("[inactive]"); },
              [&] {
                // The title is copied before the close, because the mark is promised only for the
                // time of the wait.
                titleWhileWaiting = console.Window()->windowTitle();
                console.Window()->close();
              });
  console.WaitUntilClosed();
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(titleWhileWaiting, QStringLiteral("Zorvex Console [inactive]"));
  EXPECT_FALSE(console.IsOpen());
}

// Covers a console that never had a window and one already closed. No script is there to end a
// wait, and the unmarked title at the end shows that none began.
TEST(QtConsole, WaitUntilClosedReturnsAtOnceWithoutAWindow) {
  QtConsole never;
  never.WaitUntilClosed();
  EXPECT_EQ(never.Window(), nullptr);
  QtConsole closed;
  closed.Write("text");
  closed.Close();
  closed.WaitUntilClosed();
  EXPECT_EQ(closed.Window()->windowTitle(), QStringLiteral("Zorvex Console"));
}

}  // namespace
}  // namespace zorvex::qt
