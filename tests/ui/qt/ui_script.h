#pragma once
// Acts on the windows while the code under test waits in an event loop of
// its own: each step waits until its condition holds, then acts, in order.
//
// No wait that a script drives is left without an end. The time limit runs
// from the script's start and again from each step; the test fails and every
// window is closed, until that wait has ended, when
// - the next step does not come in time, or
// - after the last step, the wait the steps act in (the event loop the first
//   step acted in) is still running: the last act should have ended it.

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
  UiScript(const UiScript&) = delete;
  UiScript& operator=(const UiScript&) = delete;

  UiScript& When(std::function<bool()> ready, std::function<void()> act);
  bool Done() const { return steps_.empty(); }

 private:
  struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
  };
  void Tick();
  void GiveUp(int level);

  std::deque<Step> steps_;
  QTimer timer_;
  QElapsedTimer clock_;
  int actedAt_ = 0;   // event loop level of the first act; 0 before it
  int giveUpAt_ = 0;  // level of the wait being ended after a failure; 0 while none
  bool gaveUp_ = false;
};

// The visible report dialog, or nullptr.
QDialog* VisibleReportDialog();

}  // namespace zorvex::testing
