#pragma once
// The report dialog: one message in a small dialog window that is the main
// window of an application object of its own, so that it can run its own
// message loop whatever state the rest of the program is in. Closing it, by
// any means, ends the program with 999.

#include <cstdint>
#include <memory>
#include <string_view>

namespace zorvex {

// What the windowing toolkit provides for the report: a dialog built from a
// named template whose window class (and the class icon) carry the template's
// name, serving as an application's main window.
class DialogMainWindow {
 public:
  virtual ~DialogMainWindow() = default;
  // Sets the window text of the control with this identifier.
  virtual void SetControlText(std::int16_t itemId, const char* text) = 0;
  // Shows the window in its normal state; returns whether it was visible before.
  virtual bool ShowNormal() = 0;
  // The system's default beep.
  virtual void Beep() = 0;
};

class ReportPlatform {
 public:
  virtual ~ReportPlatform() = default;
  // Creates the application object and its main window: the dialog from the
  // template `templateName`, of the window class `className` with the class
  // icon `iconName`, shown with the program's start-up show command.
  virtual std::unique_ptr<DialogMainWindow> CreateApplication(const char* appName,
                                                              const char* templateName,
                                                              const char* className,
                                                              const char* iconName) = 0;
  // Runs the application's message loop until the dialog has been closed and
  // destroyed.
  virtual void RunMessageLoop(DialogMainWindow& mainWindow) = 0;
};

// Installs the platform and returns the previous one. Without one, the report
// goes to standard error.
ReportPlatform* SetReportPlatform(ReportPlatform* platform);

// The name of the report's dialog template, of its window class and of the
// class icon.
inline constexpr const char* kReportDialogName = "FATALD";
// kReportDialogName once ShowReportDialog has begun.
extern const char* reportDialogName;

inline constexpr std::int16_t kReportTextItem = 2;

class ReportDialog {
 public:
  explicit ReportDialog(std::unique_ptr<DialogMainWindow> window);
  virtual ~ReportDialog() = default;

  const char* ClassName() const { return reportDialogName; }
  const char* ClassIconName() const { return reportDialogName; }

  // Puts at most 255 characters of text into control itemId and shows the
  // dialog; beeps when the dialog was visible already.
  void ShowText(std::int16_t itemId, const char* text);

  DialogMainWindow& Window() { return *window_; }
  const char* Text() const { return textPtr; }

  std::int16_t itemId = 0;
  char* textPtr = nullptr;
  char textBuffer[256] = {};

 private:
  std::unique_ptr<DialogMainWindow> window_;
};

// The application object of the report, named "PELDOR". Its construction
// creates the main window, a ReportDialog from the template reportDialogName.
class ReportApp {
 public:
  explicit ReportApp(ReportPlatform& platform);
  ReportDialog& MainWindow() { return dialog_; }
  void Run();

 private:
  ReportPlatform& platform_;
  ReportDialog dialog_;
};

inline constexpr const char* kReportAppName = "PELDOR";

// Shows the message (at most 255 characters) in the report dialog and, once it
// has been closed, halts with 999.
[[noreturn]] void ShowReportDialog(std::string_view message);

}  // namespace zorvex
