/*
 * Makes itself the current report platform on construction and restores the previous one on
 * destruction. CreateApplication adds a record and returns a dialog that writes into it;
 * RunMessageLoop marks the newest record and returns without waiting.
 */
#include "support/recording_report.h"

namespace zorvex::testing {

namespace {

class RecordingDialog final : public DialogMainWindow {
 public:
  explicit RecordingDialog(RecordingReportPlatform::Shown& shown) : shown_(shown) {}
  void SetControlText(std::int16_t itemId, const char* text) override {
    shown_.itemId = itemId;
    shown_.text = text;
  }
  // The platform shows the main window while creating the application.
  bool ShowNormal() override { return true; }
  void Beep() override { ++shown_.beeps; }

 private:
  RecordingReportPlatform::Shown& shown_;
};

}  // namespace

RecordingReportPlatform::RecordingReportPlatform() : previous_(SetReportPlatform(this)) {}

RecordingReportPlatform::~RecordingReportPlatform() { SetReportPlatform(previous_); }

std::unique_ptr<DialogMainWindow> RecordingReportPlatform::CreateApplication(
    const char* appName, const char* templateName, const char* className, const char* iconName) {
  // The dialog keeps this reference. A deque leaves references to its elements valid when it grows
  // at the end, where a vector could move them.
  Shown& shown = shown_.emplace_back();
  shown.appName = appName;
  shown.templateName = templateName;
  shown.className = className;
  shown.iconName = iconName;
  return std::make_unique<RecordingDialog>(shown);
}

// Needs an earlier CreateApplication, since back() requires a record.
void RecordingReportPlatform::RunMessageLoop(DialogMainWindow&) { shown_.back().loopRan = true; }

}  // namespace zorvex::testing
