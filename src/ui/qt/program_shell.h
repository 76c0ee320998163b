#pragma once
// What the program installs before its main window opens: the console window,
// the report dialog and the halt that waits for the console. Everything is
// put back as it was when the shell goes.

#include <functional>
#include <vector>

#include "program/halt.h"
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

  // A step of every end of the program, however it ends: the steps run in
  // the order given, at the start of the halt, before it waits for the
  // console. They must not halt.
  void AtEnd(std::function<void()> step) { endSteps_.push_back(std::move(step)); }

 private:
  void RunEndSteps();

  std::vector<std::function<void()>> endSteps_;
  QtConsole console_;
  QtReportPlatform report_;
  TextConsole* previousConsole_;
  ReportPlatform* previousReport_;
  HaltHandler previousHalt_;
};

}  // namespace zorvex::qt
