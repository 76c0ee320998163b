#pragma once
// Acts on the windows while the code under test waits in an event loop of
// its own: each step waits until its condition holds, then acts, in order.
// A step that does not come within the time limit fails the test and closes
// every window, which ends any wait, so no test hangs.

#include <deque>
#include <functional>

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

namespace zorvex::testing {

class UiScript {
 public:
  UiScript();
  ~UiScript();

  UiScript& When(std::function<bool()> ready, std::function<void()> act);
  bool Done() const { return steps_.empty(); }

 private:
  struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
  };
  void Tick();

  std::deque<Step> steps_;
  QTimer timer_;
  QElapsedTimer clock_;
};

// The visible report dialog, or nullptr.
QDialog* VisibleReportDialog();

}  // namespace zorvex::testing
