/*
 * Shows a dialog for as long as its object lives: the constructor puts it on screen, each update
 * sets text and bar and lets waiting events run, and the destructor hides it before calling the
 * callback.
 */
#include "ui/qt/progress_window.h"

#include <utility>

#include <QCoreApplication>

#include "ui/qt/program_text.h"

namespace zorvex::qt {

namespace {

constexpr int kWidth = 420;

}  // namespace

ProgressWindow::ProgressWindow(QWidget& parent, std::string_view caption,
                               std::function<void()> closed)
    : dialog_(&parent), closed_(std::move(closed)) {
  dialog_.setObjectName(QStringLiteral("progressDialog"));
  dialog_.setWindowTitle(DisplayText(caption));
  dialog_.setWindowModality(Qt::WindowModal);
  // The work itself decides when the dialog is due.
  dialog_.setMinimumDuration(0);
  // With auto-reset and auto-close left on, reaching 100 would reset and hide the dialog while the
  // work may still be running.
  dialog_.setAutoClose(false);
  dialog_.setAutoReset(false);
  dialog_.setMinimumWidth(kWidth);
  dialog_.setRange(0, 0);
  dialog_.show();
}

ProgressWindow::~ProgressWindow() {
  dialog_.hide();
  if (closed_) closed_();
}

bool ProgressWindow::Update(std::string_view text, int percent) {
  dialog_.setLabelText(DisplayText(text));
  if (percent >= 0) {
    dialog_.setRange(0, 100);
    dialog_.setValue(percent);
  } else {
    dialog_.setRange(0, 0);
  }
  QCoreApplication::processEvents();
  return !dialog_.wasCanceled();
}

}  // namespace zorvex::qt
