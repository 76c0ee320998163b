#pragma once
// The main window's answer to paint requests alone: the grid is drawn when a
// file is open and no painting was interrupted; every other event is ignored.
// For drawing the grid without the rest of the window (the command line's
// picture, benchmarks).

#include "ui/grid_painting.h"
#include "ui/main_window_state.h"
#include "ui/window_events.h"

namespace zorvex::ui {

class GridPaintEvents final : public WindowEvents {
 public:
  GridPaintEvents(MainWindowState& state, Windowing& windowing)
      : state_(state), windowing_(windowing) {}

  void Paint() override {
    if (state_.fileOpen && !state_.painting) PaintGrid(state_, windowing_);
  }
  void Command(std::int16_t) override {}
  void LeftButtonDown(Point) override {}
  void LeftButtonUp(Point) override {}
  void RightButtonDown(Point) override {}
  void MouseMove(Point) override {}
  void KeyDown(int) override {}
  bool FrameActivation(bool) override { return true; }

 private:
  MainWindowState& state_;
  Windowing& windowing_;
};

}  // namespace zorvex::ui
