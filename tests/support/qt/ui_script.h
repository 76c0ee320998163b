#pragma once
// A test's script of the user at the windows: it acts on them while the
// code under test waits in an event loop of its own. Each step waits until
// its condition holds, then acts, in order.
//
// No wait that a script drives is left without an end. The time limit runs
// from the script's start and again from each step; the test fails and every
// window is closed, until that wait has ended, when
// - the next step does not come in time, or
// - after the last step, the wait it acted in is still running: the last act
//   should have ended it. That wait has ended when the dialog that was modal
//   at the last act has closed, or else when the event loop the first step
//   acted in has returned.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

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
  int actedAt_ = 0;  // event loop level of the first act; 0 before it
  bool lastActInModal_ = false;
  QPointer<QWidget> lastModal_;  // the modal window at the last act
  int giveUpAt_ = 0;             // level of the wait being ended after a failure
  bool gaveUp_ = false;
  bool WaitEnded(int level) const;
};

// The visible report dialog, or nullptr.
QDialog* VisibleReportDialog();

// A visible top-level window of type T, or nullptr.
template <class T>
T* VisibleTopLevel() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<T*>(widget); found != nullptr && found->isVisible()) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace zorvex::testing
