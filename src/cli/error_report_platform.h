#pragma once
// The report dialog of zorvex-cli: its one line of text goes to the error
// stream, and the dialog counts as closed at once.

#include <ostream>

#include "program/report_dialog.h"

namespace zorvex::cli {

class ErrorStreamReportPlatform final : public ReportPlatform {
 public:
  explicit ErrorStreamReportPlatform(std::ostream& err) : err_(err) {}

  std::unique_ptr<DialogMainWindow> CreateApplication(const char* appName, const char* templateName,
                                                      const char* className,
                                                      const char* iconName) override;
  void RunMessageLoop(DialogMainWindow&) override {}

 private:
  std::ostream& err_;
};

}  // namespace zorvex::cli
