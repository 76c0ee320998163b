#pragma once
// What a run of zorvex-cli puts in place of the program's windows while it
// lives: the console and the report dialog write to the error stream and
// never wait. The halt itself is the caller's (see exit_on_halt.h).

#include <ostream>

#include "cli/error_report_platform.h"
#include "program/answering_console.h"

namespace zorvex::cli {

class Session {
 public:
  explicit Session(std::ostream& err);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

 private:
  AnsweringConsole console_;
  ErrorStreamReportPlatform report_;
  TextConsole* previousConsole_;
  ReportPlatform* previousReport_;
};

}  // namespace zorvex::cli
