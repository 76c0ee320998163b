#pragma once
// What the program installs before its main window opens: the console window,
// the report dialog and the halt that waits for the console. Everything is
// put back as it was when the shell goes.

#include "errors/halt.h"
#include "ui/qt/halt_handler.h"
#include "ui/qt/qt_console.h"
#include "ui/qt/report_platform.h"

namespace zorvex::qt {

class ProgramShell {
 public:
  explicit ProgramShell(ProcessExit exit = EndProcess, BeepFunction beep = SystemBeep);
  ~ProgramShell();
  ProgramShell(const ProgramShell&) = delete;
  ProgramShell& operator=(const ProgramShell&) = delete;

  QtConsole& Console() { return console_; }

 private:
  QtConsole console_;
  QtReportPlatform report_;
  TextConsole* previousConsole_;
  ReportPlatform* previousReport_;
  HaltHandler previousHalt_;
};

}  // namespace zorvex::qt
