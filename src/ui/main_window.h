#pragma once
// The main window's logic: the menu commands, the painting of the grid and
// the mouse and keyboard work on it, all through the windowing interface.
// The toolkit forwards its events here and does nothing else with them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "text/text_file.h"
#include "ui/board_follower.h"
#include "ui/board_screen.h"
#include "ui/load_games.h"
#include "ui/main_window_state.h"
#include "ui/open_file.h"
#include "ui/selection_fields.h"
#include "ui/settings_store.h"
#include "ui/window_events.h"
#include "ui/window_memory.h"
#include "ui/windowing.h"

namespace zorvex::ui {

// Runs the Open selection dialog; true, with what it asks for, on OK.
using SelectionAsker = std::function<bool(SelectionRequest& request)>;
// Makes a copy of the file without its comments and variations and names
// it; false, with why, when there is no copy to open.
using CleanedCopyMaker =
    std::function<bool(const std::string& fileName, std::string& copyName, std::string& failure)>;

class MainWindow final : public WindowEvents {
 public:
  // `load` fills the list from a file: the program's loader unless a test
  // brings its own.
  explicit MainWindow(Windowing& windowing, GameLoader load = LoadGamesUnlessCancelled);

  void Command(std::int16_t id) override;
  // "Games through this position" once a cell that holds a position has
  // been clicked; every other command always.
  bool CommandEnabled(std::int16_t id) const override;
  void Paint() override;
  void LeftButtonDown(Point at) override;
  // A double click on a cell opens the board window on it.
  void LeftButtonDoubleClick(Point at) override;
  void LeftButtonUp(Point at) override;
  void RightButtonDown(Point at) override;
  void MouseMove(Point at) override;
  void KeyDown(int virtualKey) override;
  bool FrameActivation(bool active) override;

  const MainWindowState& State() const { return state_; }

  // From here on the window remembers what it is told to between runs (see
  // window_memory.h) in the store, and takes now the sort settings and the
  // colour filters stored last; the recent files appear in the File menu.
  void Remember(SettingsStore& store);
  // At the first start, no file named: offers to open the sample collection
  // (when there is one) as File > Open would, once for a settings store.
  void OfferSample(const std::string& sampleFile);
  // The next file opened is a copy of the program's own that goes with it:
  // it is neither a recent file nor the open dialog's folder.
  void NextOpenIsPrivate() { privateOpen_ = true; }
  // The saves of marked games write through this file (a test's).
  void SaveThrough(TextFileMaker makeFile) { saveFile_ = std::move(makeFile); }
  // From now on the board window and the Copy commands follow the clicks on
  // the grid; without, View > Board and Copy do nothing.
  void AttachBoard(BoardScreen& screen);
  const BoardFollower* Board() const { return board_.get(); }
  // A key of the board window: its position steps through the game.
  void StepBoard(BoardStep step);

  // The dialog of File > Open selection...; without one the command does
  // nothing.
  void SetSelectionDialog(SelectionAsker ask) { askSelection_ = std::move(ask); }
  // How that dialog's "without comments and variations" is read; without
  // it the file is read as it is.
  void SetCleanedCopies(CleanedCopyMaker make) { makeCleanedCopy_ = std::move(make); }

  // Opens the games of the file that the criteria choose (LoadSelection) as
  // File > Open opens a file; false when nothing was opened.
  bool OpenSelection(const std::string& fileName, const Criteria& criteria,
                     SelectionFailure failure);

 private:
  void Open();
  void OpenChosen();
  void OpenRecent(std::size_t index);
  void OpenSelectionDialog();
  void GamesThroughPosition();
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
  void RememberClickedCell(std::int16_t ply);
  void EndPendingZoom();

  Windowing& windowing_;
  GameLoader load_;
  SelectionAsker askSelection_;
  CleanedCopyMaker makeCleanedCopy_;
  MainWindowState state_;
  WindowMemory memory_;
  bool privateOpen_ = false;
  TextFileMaker saveFile_;
  std::unique_ptr<BoardFollower> board_;
  // The last left press showed a cell's game.
  bool pressFollowed_ = false;
};

}  // namespace zorvex::ui
