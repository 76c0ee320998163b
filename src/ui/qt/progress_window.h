#pragma once
// The progress dialog of a long piece of work over the main window: a line
// of figures, a bar (moving to and fro while the share done is not known)
// and Cancel. It is modal to the main window, so that no command of the
// window runs while the work waits on it; the console stays usable, for a
// notice that pauses meanwhile.

#include <functional>
#include <string_view>

#include <QProgressDialog>

#include "ui/windowing.h"

namespace zorvex::qt {

class ProgressWindow final : public ui::ProgressDialog {
 public:
  // `closed` runs when the dialog has gone, for the window it uncovers.
  ProgressWindow(QWidget& parent, std::string_view caption, std::function<void()> closed);
  ~ProgressWindow() override;
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  // Handles the events that are waiting, Cancel's among them.
  bool Update(std::string_view text, int percent) override;

 private:
  QProgressDialog dialog_;
  std::function<void()> closed_;
};

}  // namespace zorvex::qt
