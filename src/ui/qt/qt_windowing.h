#pragma once
// The windowing operations on Qt, for the program's main window. Modal
// dialogs, message boxes and file dialogs open over the main window; when
// they close, the window is painted again as if they had uncovered it.

#include <optional>
#include <string>

#include "ui/qt/main_frame.h"
#include "ui/windowing.h"

namespace zorvex::qt {

class QtWindowing final : public ui::Windowing {
 public:
  explicit QtWindowing(MainFrame& frame) : frame_(frame) {}

  std::unique_ptr<ui::DrawingContext> ClientContext() override;
  void RequestRepaint(bool erase) override;
  ui::Cursor SetCursor(ui::Cursor cursor) override;
  MessageAnswer ShowMessage(std::string_view text, std::string_view caption,
                            MessageButtons buttons) override;
  // A name whose last part holds "*" or "?" is the filter the dialog starts
  // on (in the folder before it, if any), matched without regard to case; any
  // other name is the one proposed. The chosen
  // name comes back whole, as the system spells it.
  bool RunOpenDialog(std::string& fileName) override;
  bool RunSaveDialog(std::string& fileName) override;
  std::int16_t RunDialog(const resources::DialogTemplate& dialog,
                         ui::DialogHandler& handler) override;
  bool LeftButtonWaiting() override;
  void CloseMainWindow() override;
  void ShowRecentFiles(const std::vector<std::string>& files) override;
  std::unique_ptr<ui::ProgressDialog> OpenProgress(std::string_view caption) override;

  // The next open dialog is not shown: it answers with this name, as if the
  // user had chosen it (a file named when the program is started).
  void AnswerNextOpenDialog(std::string fileName) { openAnswer_ = std::move(fileName); }

 private:
  void Uncovered();

  MainFrame& frame_;
  ui::Cursor cursor_ = ui::Cursor::Arrow;
  std::optional<std::string> openAnswer_;
};

}  // namespace zorvex::qt
