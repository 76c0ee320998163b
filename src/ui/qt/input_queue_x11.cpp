// The look at the input queue through Qt's private headers and XCB. Two
// queues are looked at, and nothing is taken from either:
// - Qt's own queue of window-system events that have come in but not yet been
//   delivered (where only its first mouse event can be seen);
// - on X11, the events Qt has read from the display but not yet handled,
//   which is where a press made during a long paint waits (core and XInput 2
//   button events).

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdint>
#include <cstdlib>

#include <QtGui/private/qtx11extras_p.h>
#include <QtGui/qpa/qwindowsysteminterface_p.h>

#include "ui/qt/input_queue.h"

namespace zorvex::qt {

namespace {

constexpr std::uint32_t kLeftButton = 1;

bool QueuedInQt() {
  using Queue = QWindowSystemInterfacePrivate;
  const auto* event =
      static_cast<const Queue::MouseEvent*>(Queue::peekWindowSystemEvent(Queue::Mouse));
  return event != nullptr && event->buttonType == QEvent::MouseButtonPress &&
         event->button == Qt::LeftButton;
}

// The major opcode of the XInput extension on this connection; -1 without it.
int XInputOpcode(xcb_connection_t* connection) {
  static const char kName[] = "XInputExtension";
  const xcb_query_extension_cookie_t cookie =
      xcb_query_extension(connection, sizeof kName - 1, kName);
  xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
  const int opcode = reply != nullptr && reply->present ? reply->major_opcode : -1;
  std::free(reply);
  return opcode;
}

struct Search {
  int xinputOpcode;
  bool found;
};

bool IsLeftPress(const xcb_generic_event_t* event, const Search& search) {
  const int type = event->response_type & 0x7F;
  if (type == XCB_BUTTON_PRESS) {
    return reinterpret_cast<const xcb_button_press_event_t*>(event)->detail == kLeftButton;
  }
  if (type != XCB_GE_GENERIC) return false;
  const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
  if (generic->extension != search.xinputOpcode || generic->event_type != XCB_INPUT_BUTTON_PRESS) {
    return false;
  }
  return reinterpret_cast<const xcb_input_button_press_event_t*>(event)->detail == kLeftButton;
}

// Stops the walk through the queue at the first left press.
bool Peek(xcb_generic_event_t* event, void* data) {
  auto& search = *static_cast<Search*>(data);
  search.found = IsLeftPress(event, search);
  return search.found;
}

bool QueuedOnX11() {
  if (!QX11Info::isPlatformX11()) return false;
  static xcb_connection_t* const connection = QX11Info::connection();
  static const int opcode = XInputOpcode(connection);
  Search search{opcode, false};
  QX11Info::peekEventQueue(Peek, &search);
  return search.found;
}

}  // namespace

bool LeftButtonPressWaiting() { return QueuedInQt() || QueuedOnX11(); }

}  // namespace zorvex::qt
