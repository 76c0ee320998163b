#pragma once
// The report dialog on Qt: a top-level dialog built from its template, on
// screen from its creation on, with a message loop of its own that ends when
// the dialog is closed, whichever way.

#include <functional>
#include <memory>

#include <QDialog>

#include "program/report_dialog.h"

namespace zorvex::qt {

using BeepFunction = std::function<void()>;

// The system's default beep.
void SystemBeep();

// The dialog as the report's main window. Without a dialog (its template is
// missing), the text goes to standard error and nothing is shown.
class ReportWindow final : public DialogMainWindow {
 public:
  ReportWindow(std::unique_ptr<QDialog> dialog, BeepFunction beep);
  ~ReportWindow() override;

  void SetControlText(std::int16_t itemId, const char* text) override;
  bool ShowNormal() override;
  void Beep() override;

  // nullptr when the template was missing.
  QDialog* Dialog() { return dialog_.get(); }

 private:
  std::unique_ptr<QDialog> dialog_;
  BeepFunction beep_;
};

class QtReportPlatform final : public ReportPlatform {
 public:
  explicit QtReportPlatform(BeepFunction beep = SystemBeep);

  std::unique_ptr<DialogMainWindow> CreateApplication(const char* appName, const char* templateName,
                                                      const char* className,
                                                      const char* iconName) override;
  void RunMessageLoop(DialogMainWindow& mainWindow) override;

 private:
  BeepFunction beep_;
};

}  // namespace zorvex::qt
