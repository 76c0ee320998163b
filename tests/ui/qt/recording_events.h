/*
 * Stands in for the window logic behind ui::WindowEvents, so that a test can see what a window
 * delivered. The overrides append their arguments to public lists, in order of arrival, or count
 * the call. The test steers the answers through paint, enabled and drawActive, which it can change
 * at any time between events.
 */
#pragma once
// Window logic for tests: records what the window delivers, and paints by
// running a function the test gives it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/window_events.h"

namespace zorvex::testing {

class RecordingEvents final : public ui::WindowEvents {
 public:
  void Command(std::int16_t id) override { commands.push_back(id); }
  // The empty function is ruled out first, because calling an empty std::function throws.
  bool CommandEnabled(std::int16_t id) const override { return !enabled || enabled(id); }
  void Paint() override {
    // Counted before the test's function runs, so that function reads 1 during the first paint.
    ++paints;
    if (paint) paint();
  }
  void LeftButtonDown(ui::Point at) override { Record("left down", at); }
  void LeftButtonUp(ui::Point at) override { Record("left up", at); }
  void RightButtonDown(ui::Point at) override { Record("right down", at); }
  void MouseMove(ui::Point at) override { Record("move", at); }
  void KeyDown(int virtualKey) override { keys.push_back(virtualKey); }
  bool FrameActivation(bool active) override {
    activations.push_back(active);
    return drawActive;
  }

  struct Mouse {
    std::string what;
    ui::Point at;
    friend bool operator==(const Mouse&, const Mouse&) = default;
  };

  std::function<void()> paint;
  std::function<bool(std::int16_t)> enabled;  // none: every command
  bool drawActive = true;
  int paints = 0;
  std::vector<std::int16_t> commands;
  std::vector<Mouse> mouse;
  std::vector<int> keys;
  std::vector<bool> activations;

 private:
  void Record(const char* what, ui::Point at) { mouse.push_back({what, at}); }
};

}  // namespace zorvex::testing
