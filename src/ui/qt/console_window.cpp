/*
 * Shows the program's output and collects one typed line at a time. BeginLine starts a line;
 * keyPressEvent then changes line_ and the shown text together until Enter or closing the window
 * stops it. The listener is called in both cases and can tell them apart by LineEnded.
 */
#include "ui/qt/console_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>

#include "ui/qt/modal_wait.h"
#include "ui/qt/program_text.h"
#include "ui/qt/windows1252.h"

namespace zorvex::qt {

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;

// A cursor separate from the widget's own, so that writing at the end does not replace what the
// user has selected.
QTextCursor EndOf(QTextDocument* document) {
  QTextCursor cursor(document);
  cursor.movePosition(QTextCursor::End);
  return cursor;
}

}  // namespace

ConsoleWindow::ConsoleWindow() {
  setWindowTitle(QString::fromLatin1(kTitle));
  setObjectName(QStringLiteral("console"));
  ModalWait::MarkPassive(*this);
  // Read-only stops the base class from editing the text; insertions through a QTextCursor still
  // work.
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setFocusPolicy(Qt::StrongFocus);
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  const QFontMetrics metrics(font());
  const int margins = 2 * (frameWidth() + static_cast<int>(document()->documentMargin()));
  resize(metrics.horizontalAdvance(QLatin1Char('M')) * kColumns + margins +
             verticalScrollBar()->sizeHint().width(),
         metrics.lineSpacing() * kRows + margins);
}

void ConsoleWindow::Append(std::string_view text) {
  EndOf(document()).insertText(DisplayText(text));
  ScrollToEnd();
}

void ConsoleWindow::AppendLineBreak() {
  EndOf(document()).insertBlock();
  ScrollToEnd();
}

void ConsoleWindow::BeginLine() {
  line_.clear();
  taking_ = true;
  ended_ = false;
  activateWindow();
  setFocus();
}

void ConsoleWindow::MarkInactive() {
  setWindowTitle(QString::fromLatin1(kTitle) + QString::fromLatin1(kInactiveMark));
}

void ConsoleWindow::keyPressEvent(QKeyEvent* event) {
  if (!taking_) {
    QPlainTextEdit::keyPressEvent(event);  // scrolling and copying only
    return;
  }
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    EndLine();
  } else if (key == Qt::Key_Backspace) {
    TakeBackLast();
  } else if (event->text().size() == 1 && event->text().front().isPrint()) {
    // A character that Windows-1252 lacks is dropped without an echo.
    if (const std::optional<char> byte = ToWindows1252(event->text().front())) Echo(*byte);
  } else {
    QPlainTextEdit::keyPressEvent(event);
  }
}

void ConsoleWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // ended_ is left alone: when the window closes in the middle of a line it is still false from
  // BeginLine.
  taking_ = false;
  Notify();
}

void ConsoleWindow::Echo(char c) {
  if (line_.size() >= kMaxLine) return;
  line_.push_back(c);
  Append(std::string_view(&c, 1));
}

void ConsoleWindow::TakeBackLast() {
  // Without this check, Backspace on an empty line would eat into the program's own text before
  // it.
  if (line_.empty()) return;
  line_.pop_back();
  // One byte of line_ is one shown character, so the two stay in step as long as nothing else is
  // appended while a line is typed.
  EndOf(document()).deletePreviousChar();
}

void ConsoleWindow::EndLine() {
  // Both flags are set before Notify, so the listener already sees the finished state.
  taking_ = false;
  ended_ = true;
  AppendLineBreak();
  Notify();
}

void ConsoleWindow::ScrollToEnd() {
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->maximum());
}

void ConsoleWindow::Notify() {
  if (listener_) listener_();
}

}  // namespace zorvex::qt
