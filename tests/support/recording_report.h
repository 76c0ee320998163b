#pragma once
// A report platform for tests: records every dialog shown and closes it at
// once when its message loop runs. Installed for its lifetime.

#include <deque>
#include <string>

#include "program/report_dialog.h"

namespace zorvex::testing {

class RecordingReportPlatform final : public ReportPlatform {
 public:
  struct Shown {
    std::string appName, templateName, className, iconName;
    std::int16_t itemId = 0;
    std::string text;
    int beeps = 0;
    bool loopRan = false;
  };

  RecordingReportPlatform();
  ~RecordingReportPlatform() override;

  std::unique_ptr<DialogMainWindow> CreateApplication(const char* appName, const char* templateName,
                                                      const char* className,
                                                      const char* iconName) override;
  void RunMessageLoop(DialogMainWindow& mainWindow) override;

  const std::deque<Shown>& Dialogs() const { return shown_; }

 private:
  ReportPlatform* previous_;
  std::deque<Shown> shown_;
};

}  // namespace zorvex::testing
