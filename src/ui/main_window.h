#pragma once
// The main window's logic: the menu commands, the painting of the grid and
// the mouse and keyboard work on it, all through the windowing interface.
// The toolkit forwards its events here and does nothing else with them.

#include <cstdint>

#include "ui/load_games.h"
#include "ui/main_window_state.h"
#include "ui/open_file.h"
#include "ui/window_events.h"
#include "ui/windowing.h"

namespace zorvex::ui {

class MainWindow final : public WindowEvents {
 public:
  // `load` fills the list from a file: the program's loader unless a test
  // brings its own.
  explicit MainWindow(Windowing& windowing, GameLoader load = LoadGamesUnlessCancelled);

  void Command(std::int16_t id) override;
  void Paint() override;
  void LeftButtonDown(Point at) override;
  void LeftButtonUp(Point at) override;
  void RightButtonDown(Point at) override;
  void MouseMove(Point at) override;
  void KeyDown(int virtualKey) override;
  bool FrameActivation(bool active) override;

  const MainWindowState& State() const { return state_; }

 private:
  void Open();
  void SaveMarkedGames();
  void SaveMarkedGamesAs();
  void Save(bool askOverwrite);
  void MarkAll();
  void UnmarkAll();
  void SortSettings();
  void ShowAbout();
  void ToggleZoom();
  void Refresh();
  void DropChannel(bool ColourFilters::*channel);
  void RestoreFullColours();

  void LeftClickOnList(Point at);
  void ZoomIn(int y);
  void ShowGameInfo(std::int16_t ply);
  void EndPendingZoom();

  Windowing& windowing_;
  GameLoader load_;
  MainWindowState state_;
};

}  // namespace zorvex::ui
