/*
 * Installs the session's console and report platform on construction and puts the previous ones
 * back in reverse order on destruction.
 */
#include "cli/session.h"

namespace zorvex::cli {

Session::Session(std::ostream& err)
    : console_(err),
      report_(err),
      previousConsole_(SetConsole(&console_)),
      previousReport_(SetReportPlatform(&report_)) {}

Session::~Session() {
  SetReportPlatform(previousReport_);
  SetConsole(previousConsole_);
}

}  // namespace zorvex::cli
