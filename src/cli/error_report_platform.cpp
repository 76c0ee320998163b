/*
 * Turns a report dialog into plain lines on the error stream, with no window, sound or message
 * loop.
 */
#include "cli/error_report_platform.h"

namespace zorvex::cli {

namespace {

class ErrorStreamDialog final : public DialogMainWindow {
 public:
  explicit ErrorStreamDialog(std::ostream& err) : err_(err) {}
  // The first argument is ignored: text set on any control becomes a line of its own.
  void SetControlText(std::int16_t, const char* text) override { err_ << text << '\n'; }
  bool ShowNormal() override { return false; }
  void Beep() override {}

 private:
  std::ostream& err_;
};

}  // namespace

std::unique_ptr<DialogMainWindow> ErrorStreamReportPlatform::CreateApplication(const char*,
                                                                               const char*,
                                                                               const char*,
                                                                               const char*) {
  // The four names are unused. The dialog refers to the stream, which must outlive it.
  return std::make_unique<ErrorStreamDialog>(err_);
}

}  // namespace zorvex::cli
