#pragma once
// A look at the input queue without taking anything from it. The build
// chooses how far the look reaches: input_queue_x11.cpp looks into Qt's
// queue of window-system events and, on X11, the display's; where XCB or Qt's
// private headers are missing, input_queue_portable.cpp, on Qt's public API,
// takes its place.

namespace zorvex::qt {

// Whether a press of the left mouse button is waiting to be handled. False
// when none is, and also when this build cannot see the queue it waits in.
bool LeftButtonPressWaiting();

}  // namespace zorvex::qt
