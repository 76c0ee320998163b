#include "cli/session.h"

#include "pgn/game_table.h"

namespace zorvex::cli {

Session::Session(std::ostream& err)
    : console_(err),
      report_(err),
      previousConsole_(SetConsole(&console_)),
      previousReport_(SetReportPlatform(&report_)) {}

// The stored games of the run go with it, also when a halt leaves early.
Session::~Session() {
  FreeGameTable();
  SetReportPlatform(previousReport_);
  SetConsole(previousConsole_);
}

}  // namespace zorvex::cli
