/*
 * Builds a dialog from a named template, shows it at once and hands it over inside a window object
 * that owns it. Text and show requests then go through that object, and the message loop blocks
 * until the dialog finishes. When the template lookup fails, the window object is still made but
 * holds no dialog, a case its methods and the loop test for.
 */
#include "ui/qt/report_platform.h"

#include <cstdio>
#include <utility>

#include <QApplication>

#include "resources/dialog_templates.h"
#include "ui/qt/icon_resources.h"
#include "ui/qt/modal_wait.h"
#include "ui/qt/program_text.h"
#include "ui/qt/template_dialog.h"

namespace zorvex::qt {

void SystemBeep() { QApplication::beep(); }

ReportWindow::ReportWindow(std::unique_ptr<QDialog> dialog, BeepFunction beep)
    : dialog_(std::move(dialog)), beep_(std::move(beep)) {}

ReportWindow::~ReportWindow() = default;

void ReportWindow::SetControlText(std::int16_t itemId, const char* text) {
  if (dialog_) {
    qt::SetControlText(*dialog_, itemId, DisplayText(text));
  } else {
    std::fprintf(stderr, "%s\n", text);
  }
}

bool ReportWindow::ShowNormal() {
  if (!dialog_) return false;
  // Read before showNormal() makes the dialog visible: the result tells whether it was on screen
  // before this call.
  const bool wasVisible = dialog_->isVisible();
  dialog_->showNormal();
  dialog_->raise();
  dialog_->activateWindow();
  return wasVisible;
}

void ReportWindow::Beep() {
  if (beep_) beep_();
}

QtReportPlatform::QtReportPlatform(BeepFunction beep) : beep_(std::move(beep)) {}

std::unique_ptr<DialogMainWindow> QtReportPlatform::CreateApplication(const char* appName,
                                                                      const char* templateName,
                                                                      const char* className,
                                                                      const char* iconName) {
  std::unique_ptr<QDialog> dialog;
  if (const resources::DialogTemplate* dialogTemplate =
          resources::FindDialogTemplate(templateName)) {
    dialog = BuildTemplateDialog(*dialogTemplate);
    dialog->setProperty("application", QString::fromLatin1(appName));
    dialog->setProperty("windowClass", QString::fromLatin1(className));
    dialog->setWindowIcon(LoadIconResource(iconName));
    dialog->show();
  }
  return std::make_unique<ReportWindow>(std::move(dialog), beep_);
}

void QtReportPlatform::RunMessageLoop(DialogMainWindow& mainWindow) {
  auto* window = dynamic_cast<ReportWindow*>(&mainWindow);
  QDialog* dialog = window != nullptr ? window->Dialog() : nullptr;
  // A dialog that is already hidden has no closing left to wake the wait, so the loop must not
  // start.
  if (dialog == nullptr || !dialog->isVisible()) return;
  ModalWait wait(*dialog);
  const QMetaObject::Connection closed =
      QObject::connect(dialog, &QDialog::finished, [&wait] { wait.Wake(); });
  wait.Run();
  // The connection refers to the local wait, while the dialog lives on after this call, so it must
  // be undone before the wait is destroyed.
  QObject::disconnect(closed);
}

}  // namespace zorvex::qt
