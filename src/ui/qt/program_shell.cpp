#include "ui/qt/program_shell.h"

#include <utility>

namespace zorvex::qt {

ProgramShell::ProgramShell(ProcessExit exit, BeepFunction beep)
    : report_(std::move(beep)),
      previousConsole_(SetConsole(&console_)),
      previousReport_(SetReportPlatform(&report_)),
      previousHalt_(
          SetHaltHandler([this, halt = MakeHaltHandler(console_, std::move(exit))](int exitCode) {
            RunEndSteps();
            halt(exitCode);
          })) {}

ProgramShell::~ProgramShell() {
  SetHaltHandler(std::move(previousHalt_));
  SetReportPlatform(previousReport_);
  SetConsole(previousConsole_);
}

void ProgramShell::RunEndSteps() {
  // Taken first, so that each step runs once even if a halt comes again.
  for (const std::function<void()>& step : std::exchange(endSteps_, {})) step();
}

}  // namespace zorvex::qt
