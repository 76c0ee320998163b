#include "ui/qt/program_shell.h"

#include <utility>

namespace zorvex::qt {

ProgramShell::ProgramShell(ProcessExit exit, BeepFunction beep)
    : report_(std::move(beep)),
      previousConsole_(SetConsole(&console_)),
      previousReport_(SetReportPlatform(&report_)),
      previousHalt_(SetHaltHandler(MakeHaltHandler(console_, std::move(exit)))) {}

ProgramShell::~ProgramShell() {
  SetHaltHandler(std::move(previousHalt_));
  SetReportPlatform(previousReport_);
  SetConsole(previousConsole_);
}

}  // namespace zorvex::qt
