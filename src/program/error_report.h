#pragma once
// Reports of conditions that must never occur in a consistent program (a
// position without a king, a trial move that cannot be read back) and of the
// one exhausted resource (the move history). A report composes one message
// line and ends the program through TerminateProgram; it never returns.

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvex {

class ErrorReport {
 public:
  ErrorReport() = default;
  virtual ~ErrorReport();

  // text is a coded text: its first 4 characters are the code (the first of
  // them the severity character), the rest is the message. The line is
  // "<severity>: <message> #<number>" followed by " Ref: <reference>" for a
  // severity character below "8" and by " <reference>" otherwise; both numbers
  // are the low 16 bits, zero-padded to 4 characters.
  [[noreturn]] void Report(std::string_view text, std::int32_t number, std::int32_t reference);

  std::string code;
  std::string message;
  std::int32_t number = 0;
  std::int32_t reference = 0;
};

// The one instance; it exists while a game file is being loaded.
extern ErrorReport* ErrorReporter;

// Makes ErrorReporter point to an instance of its own while it lives, as a
// load or a replay of many games needs it.
class ErrorReporterScope {
 public:
  ErrorReporterScope() : previous_(ErrorReporter) { ErrorReporter = &report_; }
  ~ErrorReporterScope() { ErrorReporter = previous_; }
  ErrorReporterScope(const ErrorReporterScope&) = delete;
  ErrorReporterScope& operator=(const ErrorReporterScope&) = delete;

 private:
  ErrorReport report_;
  ErrorReport* previous_;
};

// Reports through ErrorReporter, or through a local instance when none exists,
// so that a report can never fail for want of the instance.
[[noreturn]] void ReportError(std::string_view text, std::int32_t number, std::int32_t reference);

}  // namespace zorvex
