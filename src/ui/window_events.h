#pragma once
// What the windowing toolkit delivers to the main window's logic: menu
// commands by identifier, paint requests, mouse buttons and moves with the
// client position, key presses with their virtual-key code, and frame
// activation.

#include <cstdint>

#include "ui/windowing.h"

namespace zorvex::ui {

inline constexpr int kVirtualKeyInsert = 45;

class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void Command(std::int16_t id) = 0;
  // Whether the menu offers the command now; asked as its menu opens.
  virtual bool CommandEnabled(std::int16_t) const { return true; }
  // The platform has validated the update region; the window draws itself.
  virtual void Paint() = 0;
  virtual void LeftButtonDown(Point at) = 0;
  // The second press of a double click; a press like any other unless the
  // window makes more of it.
  virtual void LeftButtonDoubleClick(Point at) { LeftButtonDown(at); }
  virtual void LeftButtonUp(Point at) = 0;
  virtual void RightButtonDown(Point at) = 0;
  virtual void MouseMove(Point at) = 0;
  virtual void KeyDown(int virtualKey) = 0;
  // The frame is to be drawn active or inactive; returns how to draw it.
  virtual bool FrameActivation(bool active) = 0;
};

}  // namespace zorvex::ui
