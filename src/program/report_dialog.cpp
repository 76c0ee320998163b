/*
 * Shows one last message in a dialog of the installed platform, or on standard error without one,
 * and then halts with kExitFailure.
 */
#include "program/report_dialog.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "program/halt.h"
#include "program/short_text.h"

namespace zorvex {

const char* reportDialogName = nullptr;

namespace {

ReportPlatform*& InstalledPlatform() {
  static ReportPlatform* platform = nullptr;
  return platform;
}

}  // namespace

ReportPlatform* SetReportPlatform(ReportPlatform* platform) {
  return std::exchange(InstalledPlatform(), platform);
}

ReportDialog::ReportDialog(std::unique_ptr<DialogMainWindow> window) : window_(std::move(window)) {}

void ReportDialog::ShowText(std::int16_t id, const char* text) {
  textPtr = textBuffer;
  std::strncpy(textBuffer, text, kShortTextMax);
  // strncpy writes no terminator when the text fills all 255 characters.
  textBuffer[kShortTextMax] = '\0';
  itemId = id;
  window_->SetControlText(itemId, textPtr);
  if (window_->ShowNormal()) window_->Beep();
}

ReportApp::ReportApp(ReportPlatform& platform)
    : platform_(platform),
      dialog_(platform.CreateApplication(kReportAppName, reportDialogName, reportDialogName,
                                         reportDialogName)) {}

void ReportApp::Run() { platform_.RunMessageLoop(dialog_.Window()); }

void ShowReportDialog(std::string_view message) {
  const std::string text(message.substr(0, kShortTextMax));
  // Must come before the ReportApp below, whose constructor hands this name on as the template,
  // class and icon name.
  reportDialogName = kReportDialogName;
  if (ReportPlatform* platform = InstalledPlatform()) {
    {
      // The block destroys the application and its window before Halt, which does not return and
      // so would leave them undestroyed.
      ReportApp app(*platform);
      app.MainWindow().ShowText(kReportTextItem, text.c_str());
      app.Run();
    }
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  Halt(kExitFailure);
}

}  // namespace zorvex
