/*
 * Carries out the program's window requests on the main frame and its client area. The calls that
 * show a modal dialog block until it is closed, ask for a repaint and turn Qt's answer into the
 * program's own. File names are converted between the system's encoding and QString on the way in
 * and out. Two things are remembered between calls: the cursor last set, and a name that answers
 * the next open dialog once.
 */
#include "ui/qt/qt_windowing.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "ui/qt/dialog_controls.h"
#include "ui/qt/image_context.h"
#include "ui/qt/input_queue.h"
#include "ui/qt/program_text.h"
#include "ui/qt/progress_window.h"
#include "ui/qt/template_dialog.h"
#include "ui/window_memory.h"

namespace zorvex::qt {

namespace {

Qt::CursorShape ShapeOf(ui::Cursor cursor) {
  switch (cursor) {
    case ui::Cursor::Wait:
      return Qt::WaitCursor;
    case ui::Cursor::Cross:
      return Qt::CrossCursor;
    case ui::Cursor::Arrow:
      break;
  }
  return Qt::ArrowCursor;
}

bool IsPattern(const QString& name) {
  return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// "*.PGN" as a filter that shows "*.PGN" and matches "*.[Pp][Gg][Nn]".
QString CaseBlindFilter(const QString& pattern) {
  QString blind;
  for (const QChar c : pattern) {
    // Only letters with two distinct cases become a class such as [Pp]; digits, dots, stars and
    // spaces pass through unchanged.
    if (c.isLetter() && c.toUpper() != c.toLower()) {
      blind += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
    } else {
      blind += c;
    }
  }
  return pattern + QStringLiteral(" (") + blind + QLatin1Char(')');
}

// The filters of the open dialog for a pattern: the pattern's files and
// the compressed and zipped forms the program reads as well (the first,
// shown at the start), the pattern's alone, and every file.
QString OpenFilters(const QString& pattern) {
  QString both = pattern;
  for (const char* end : {".GZ", ".BZ2", ".XZ", ".ZST"}) {
    both += QLatin1Char(' ') + pattern + QLatin1String(end);
  }
  both += QStringLiteral(" *.ZIP");
  // For "*.PGN" the combined list is now "*.PGN *.PGN.GZ *.PGN.BZ2 *.PGN.XZ *.PGN.ZST *.ZIP".
  return CaseBlindFilter(both) + QStringLiteral(";;") + CaseBlindFilter(pattern) +
         QStringLiteral(";;All files (*)");
}

std::string SystemName(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString DialogName(const std::string& name) {
  return QFile::decodeName(QByteArray::fromStdString(name));
}

}  // namespace

std::unique_ptr<ui::DrawingContext> QtWindowing::ClientContext() {
  return std::make_unique<ImageContext>(frame_.Client());
}

void QtWindowing::RequestRepaint(bool erase) { frame_.Client().RequestPaint(erase); }

ui::Cursor QtWindowing::SetCursor(ui::Cursor cursor) {
  // The earlier shape goes back to the caller, who can pass it in again to restore it.
  const ui::Cursor previous = cursor_;
  cursor_ = cursor;
  frame_.Client().setCursor(ShapeOf(cursor));
  return previous;
}

std::unique_ptr<ui::ProgressDialog> QtWindowing::OpenProgress(std::string_view caption) {
  // The callback holds this object, which must therefore outlive the returned dialog.
  return std::make_unique<ProgressWindow>(frame_, caption, [this] { Uncovered(); });
}

MessageAnswer QtWindowing::ShowMessage(std::string_view text, std::string_view caption,
                                       MessageButtons buttons) {
  QMessageBox box(
      QMessageBox::NoIcon, DisplayText(caption), DisplayText(text),
      buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
      &frame_);
  box.setObjectName(QStringLiteral("messageBox"));
  // Plain text keeps Qt from reading markup into a message that happens to contain a character
  // such as <.
  box.setTextFormat(Qt::PlainText);
  const int answer = box.exec();
  Uncovered();
  // Escape counts as Cancel when that button is shown. With Ok alone, QMessageBox takes the single
  // button as its escape button, so the answer is Ok.
  return answer == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

bool QtWindowing::RunOpenDialog(std::string& fileName) {
  if (openAnswer_) {
    // The stored name is moved out and then cleared, so the following call shows a dialog again.
    fileName = std::move(*openAnswer_);
    openAnswer_.reset();
    return true;
  }
  const QString initial = DialogName(fileName);
  const QFileInfo place(initial);
  const bool pattern = IsPattern(place.fileName());
  const QString start = !pattern                             ? initial
                        : initial.contains(QLatin1Char('/')) ? place.path()
                                                             : QString();
  // HideNameFilterDetails leaves out the part in parentheses, so the user sees "*.PGN" and not the
  // letter classes.
  const QString chosen = QFileDialog::getOpenFileName(
      &frame_, QString(), start, pattern ? OpenFilters(place.fileName()) : QString(), nullptr,
      QFileDialog::HideNameFilterDetails);
  Uncovered();
  // An empty choice means the dialog was cancelled, and fileName keeps its old value.
  if (chosen.isEmpty()) return false;
  fileName = SystemName(chosen);
  return true;
}

bool QtWindowing::RunSaveDialog(std::string& fileName) {
  // The program asks before it overwrites a file.
  const QString chosen =
      QFileDialog::getSaveFileName(&frame_, QString(), DialogName(fileName), QString(), nullptr,
                                   QFileDialog::DontConfirmOverwrite);
  Uncovered();
  if (chosen.isEmpty()) return false;
  fileName = SystemName(chosen);
  return true;
}

std::int16_t QtWindowing::RunDialog(const resources::DialogTemplate& dialog,
                                    ui::DialogHandler& handler) {
  TemplateDialog window(dialog, &frame_.Client());
  window.PlaceOver(frame_.Client());
  QtDialogControls controls(window);
  // The controls are filled before the listener is set, so a button press reaches the handler only
  // once the dialog holds its values.
  handler.TransferIn(controls);
  window.SetButtonListener(
      [&handler, &controls](std::int16_t id) { handler.ButtonPressed(id, controls); });
  const bool confirmed = window.exec() == QDialog::Accepted;
  // The values are read while the window object still exists, and after a cancel the handler is
  // not asked to take them.
  if (confirmed) handler.TransferOut(controls);
  Uncovered();
  return confirmed ? resources::kIdOk : resources::kIdCancel;
}

bool QtWindowing::LeftButtonWaiting() { return LeftButtonPressWaiting(); }

void QtWindowing::CloseMainWindow() { frame_.close(); }

void QtWindowing::ShowRecentFiles(const std::vector<std::string>& files) {
  frame_.ShowRecentFiles(files, ui::kRecentFileCommand);
}

void QtWindowing::Uncovered() { frame_.Client().RequestPaint(false); }

}  // namespace zorvex::qt
