#pragma once
// The windowing operations without a window, for the command-line program,
// benchmarks and fuzzing: message boxes go to a stream (their text alone) and
// are answered with OK, drawing goes nowhere, dialogs are cancelled and no
// input ever waits. A windowing with a drawing surface builds on it.

#include <ostream>

#include "ui/windowing.h"

namespace zorvex::ui {

class HeadlessWindowing : public Windowing {
 public:
  explicit HeadlessWindowing(std::ostream& err) : err_(err) {}

  std::unique_ptr<DrawingContext> ClientContext() override;
  void RequestRepaint(bool) override {}
  Cursor SetCursor(Cursor cursor) override;
  MessageAnswer ShowMessage(std::string_view text, std::string_view caption,
                            MessageButtons buttons) override;
  bool RunOpenDialog(std::string&) override { return false; }
  bool RunSaveDialog(std::string&) override { return false; }
  std::int16_t RunDialog(const resources::DialogTemplate&, DialogHandler&) override {
    return resources::kIdCancel;
  }
  bool LeftButtonWaiting() override { return false; }
  void CloseMainWindow() override {}

 private:
  std::ostream& err_;
  Cursor cursor_ = Cursor::Arrow;
};

}  // namespace zorvex::ui
