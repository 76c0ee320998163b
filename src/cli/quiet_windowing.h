#pragma once
// The windowing operations without a window: message boxes go to the error
// stream (their text alone) and are answered with OK, drawing goes nowhere,
// dialogs are cancelled and no input ever waits. A windowing with a drawing
// surface builds on it.

#include <ostream>

#include "ui/windowing.h"

namespace zorvex::cli {

class QuietWindowing : public ui::Windowing {
 public:
  explicit QuietWindowing(std::ostream& err) : err_(err) {}

  std::unique_ptr<ui::DrawingContext> ClientContext() override;
  void RequestRepaint(bool) override {}
  ui::Cursor SetCursor(ui::Cursor cursor) override;
  ui::MessageAnswer ShowMessage(std::string_view text, std::string_view caption,
                                ui::MessageButtons buttons) override;
  bool RunOpenDialog(std::string&) override { return false; }
  bool RunSaveDialog(std::string&) override { return false; }
  std::int16_t RunDialog(const ui::DialogTemplate&, ui::DialogHandler&) override {
    return ui::kIdCancel;
  }
  bool LeftButtonWaiting() override { return false; }
  void CloseMainWindow() override {}

 private:
  std::ostream& err_;
  ui::Cursor cursor_ = ui::Cursor::Arrow;
};

}  // namespace zorvex::cli
