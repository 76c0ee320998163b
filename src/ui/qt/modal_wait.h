#pragma once
// A blocking wait on the program's one thread: events go on being handled, as
// the window waited on needs them, while every other top-level window is
// disabled, so that no other part of the program runs in the meantime.
// Windows that only show text stay usable (for scrolling): see MarkPassive.

#include <QEventLoop>
#include <QWidget>

namespace zorvex::qt {

class ModalWait {
 public:
  explicit ModalWait(QWidget& window) : window_(window) {}
  ModalWait(const ModalWait&) = delete;
  ModalWait& operator=(const ModalWait&) = delete;

  // Marks a window that runs nothing of the program outside its own waits;
  // waits on other windows leave it enabled.
  static void MarkPassive(QWidget& window);

  // Handles events until Wake is called (at once when it was called already).
  // The windows disabled meanwhile are enabled again afterwards.
  void Run();
  void Wake();

 private:
  QWidget& window_;
  QEventLoop loop_;
  bool woken_ = false;
};

}  // namespace zorvex::qt
