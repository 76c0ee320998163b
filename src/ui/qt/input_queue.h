#pragma once
// A look at the input queue without taking anything from it.

namespace zorvex::qt {

// Whether a press of the left mouse button is waiting to be handled. Two
// queues are looked at, and nothing is taken from either:
// - Qt's own queue of window-system events that have come in but not yet been
//   delivered (where only its first mouse event can be seen);
// - on X11, the events Qt has read from the display but not yet handled,
//   which is where a press made during a long paint waits (core and XInput 2
//   button events).
bool LeftButtonPressWaiting();

}  // namespace zorvex::qt
