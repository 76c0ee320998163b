// The look at the input queue on Qt's public API alone, for builds without
// XCB or Qt's private headers (Wayland-only systems, macOS, Windows).
//
// That API has no look at input that has come in but not yet been handled:
// the window system's events wait in a queue of Qt's platform layer, and
// Qt 6 no longer says even whether any events are pending. An event filter
// or a window's own handlers see a press only when it is delivered, and
// delivery needs the event loop, which does not run while the program paints
// (the paint runs inside a paint event). Delivering the waiting events from
// here to look at them would take them from the queue and hand them to the
// window in the middle of that paint. So this look never sees a press:
// where the X11 look lets a click stop a long paint of the grid, here the
// paint runs to its end and the click, kept in its place among the other
// input, is handled right after.

#include "ui/qt/input_queue.h"

namespace zorvex::qt {

bool LeftButtonPressWaiting() { return false; }

}  // namespace zorvex::qt
