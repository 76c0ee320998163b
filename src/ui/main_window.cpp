/*
 * Turns menu commands, mouse and key events into changes of one shared MainWindowState and asks
 * the windowing to repaint what changed. Opening a file, a recent file or the sample goes through
 * OpenChosen, and both kinds of selection through OpenSelection; each makes the board forget its
 * game once a new list is in place. A left click on the grid either carries out a pending zoom or
 * shows a game's description, hands the game to the board and remembers the cell, which "Games
 * through this position" later reads. Settings and recent files pass through the window memory,
 * which Remember connects to a store.
 */
#include "ui/main_window.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "gamelist/marking.h"
#include "gamelist/same_as_above.h"
#include "pgn/game_info.h"
#include "resources/dialog_templates.h"
#include "resources/menu_resource.h"
#include "ui/cell_position.h"
#include "ui/grid_painting.h"
#include "ui/grid_pointing.h"
#include "ui/info_box.h"
#include "ui/row_marks.h"
#include "ui/sort_by_range.h"
#include "ui/sort_dialog.h"

namespace zorvex::ui {

MainWindow::MainWindow(Windowing& windowing, GameLoader load)
    : windowing_(windowing), load_(std::move(load)) {
  // The range settings are those the Sort Settings give the first record.
  ApplySortTransfer(state_.sortTransfer, state_.list.state);
}

void MainWindow::Command(std::int16_t id) {
  using namespace resources::command;
  switch (id) {
    case kOpen:
      Open();
      break;
    case kOpenSelection:
      OpenSelectionDialog();
      break;
    case kGamesThroughPosition:
      GamesThroughPosition();
      break;
    case kSaveMarked:
      SaveMarkedGames();
      break;
    case kSaveMarkedAs:
      SaveMarkedGamesAs();
      break;
    case kExit:
      windowing_.CloseMainWindow();
      break;
    case kSortSettings:
      SortSettings();
      break;
    case kAbout:
      ShowAbout();
      break;
    case kMarkAll:
      MarkAll();
      break;
    case kUnmarkAll:
      UnmarkAll();
      break;
    case kDropBlue:
      DropChannel(&ColourFilters::dropBlue);
      break;
    case kDropGreen:
      DropChannel(&ColourFilters::dropGreen);
      break;
    case kDropRed:
      DropChannel(&ColourFilters::dropRed);
      break;
    case kFullColours:
      RestoreFullColours();
      break;
    case kZoom:
      ToggleZoom();
      break;
    case kRefresh:
      Refresh();
      break;
    case kViewBoard:
      // There is no board until AttachBoard has been called.
      if (board_) board_->OpenBoard();
      break;
    case kCopyPosition:
      if (board_) board_->CopyPosition();
      break;
    case kCopyGame:
      if (board_) board_->CopyGame();
      break;
    default:
      // The recent files occupy a run of consecutive ids, and the offset is the index:
      // kRecentFileCommand + 2 opens the third. Ids outside that run do nothing.
      if (id >= kRecentFileCommand &&
          id < kRecentFileCommand + static_cast<std::int16_t>(kRecentFilesMax)) {
        OpenRecent(static_cast<std::size_t>(id - kRecentFileCommand));
      }
      break;
  }
}

void MainWindow::Remember(SettingsStore& store) {
  // The store must be in use before the settings and the recent files are asked for.
  memory_.Use(store);
  memory_.RestoreSortSettings(state_.sortTransfer, state_.list.state);
  memory_.RestoreColourFilters(state_.filters);
  windowing_.ShowRecentFiles(memory_.RecentFiles());
}

void MainWindow::OfferSample(const std::string& sampleFile) {
  if (sampleFile.empty() || !memory_.FirstStart()) return;
  // Noted before the question is put, so that a Cancel uses up the offer too.
  memory_.NoteFirstStartOffer();
  const std::string question =
      "Welcome to Zorvex. Open the sample collection that comes with it, " +
      std::filesystem::path(sampleFile).filename().string() +
      "?\nAny other PGN file opens with File > Open.";
  if (windowing_.ShowMessage(question, "Zorvex", MessageButtons::OkCancel) != MessageAnswer::Ok) {
    return;
  }
  state_.openFileName = sampleFile;
  OpenChosen();
}

bool MainWindow::CommandEnabled(std::int16_t id) const {
  if (id != resources::command::kGamesThroughPosition) return true;
  // A cell of 0 means that no usable cell was clicked; a load resets it, because the game number
  // belongs to the list it replaces.
  return state_.fileOpen && state_.clicked.cell > 0;
}

void MainWindow::Paint() {
  // No grid is drawn while the painting flag is set. Refresh clears the flag, so it also brings
  // the grid back after an interrupted painting.
  if (state_.fileOpen && !state_.painting) PaintGrid(state_, windowing_);
}

void MainWindow::AttachBoard(BoardScreen& screen) {
  board_ = std::make_unique<BoardFollower>(screen);
}

void MainWindow::StepBoard(BoardStep step) {
  if (board_) board_->Step(step);
}

void MainWindow::LeftButtonDown(Point at) {
  // Cleared on each press, so that a double click learns whether this press, and not an earlier
  // one, handed a game to the board.
  pressFollowed_ = false;
  if (state_.fileOpen) LeftClickOnList(at);
  // Any left click uses up a pending zoom, wherever it lands.
  EndPendingZoom();
}

void MainWindow::LeftButtonDoubleClick(Point at) {
  // The second press does all that a single click does. If it carries out a pending zoom,
  // pressFollowed_ stays false and the board window is not opened.
  LeftButtonDown(at);
  if (pressFollowed_ && board_) board_->OpenBoard();
}

void MainWindow::LeftButtonUp(Point) {}

void MainWindow::RightButtonDown(Point at) {
  if (!state_.fileOpen) return;
  // GameAt receives nothing but the state, so the point must be stored there first.
  state_.mousePoint = at;
  const std::int16_t row = GameAt(state_);
  if (row < 1) return;
  InvertMark(state_.list, row);
  PaintMargin(state_, windowing_);
}

void MainWindow::MouseMove(Point) {
  if (!state_.zoomPending) return;
  // Keep the cursor from before the cross-hair, not the cross-hair itself.
  const Cursor before = windowing_.SetCursor(Cursor::Cross);
  // The first move saves the arrow, say; the second gets Cross back from SetCursor and leaves the
  // saved arrow alone.
  if (before != Cursor::Cross) state_.savedCursor = before;
}

void MainWindow::KeyDown(int virtualKey) {
  if (virtualKey != kVirtualKeyInsert || !state_.fileOpen || state_.currentGame < 1) return;
  // The current row moves on with each key press, so repeated presses of Insert work down the
  // list.
  state_.currentGame = InvertAndAdvance(state_.list, state_.currentGame);
  PaintMargin(state_, windowing_);
}

// The title bar always looks active.
bool MainWindow::FrameActivation(bool) { return true; }

void MainWindow::Open() {
  const std::string folder = memory_.OpenFolder();
  state_.openFileName =
      folder.empty() ? "*.PGN" : (std::filesystem::path(folder) / "*.PGN").string();
  // The dialog takes the pattern as its starting name and leaves the chosen name in the same
  // string.
  if (windowing_.RunOpenDialog(state_.openFileName)) OpenChosen();
}

// A file that cannot be loaded ends the program inside OpenFile, and one the
// user stopped loading is not shown, so only files that opened are
// remembered.
void MainWindow::OpenChosen() {
  if (!OpenFile(state_, windowing_, load_)) {
    // The private mark is spent on a stopped load as well; otherwise it would hide the next
    // ordinary file from the recent ones.
    privateOpen_ = false;
    return;
  }
  if (board_) board_->Forget();
  // The exchange stands first so that the mark is cleared even when no store is in use.
  if (std::exchange(privateOpen_, false) || !memory_.InUse()) return;
  memory_.NoteOpened(state_.openFileName);
  windowing_.ShowRecentFiles(memory_.RecentFiles());
}

void MainWindow::OpenRecent(std::size_t index) {
  // A local copy, so name stays valid while the entry is dropped from the memory below.
  const std::vector<std::string> files = memory_.RecentFiles();
  if (index >= files.size()) return;
  const std::string& name = files[index];
  std::error_code error;
  // Only a definite "not found" drops the entry. When the status cannot be determined for another
  // reason, the name is kept and the load decides.
  if (std::filesystem::status(name, error).type() == std::filesystem::file_type::not_found) {
    windowing_.ShowMessage(
        "Cannot find the file " + name + "\nIt is taken off the list of recent files.", "Note",
        MessageButtons::Ok);
    memory_.DropRecentFile(name);
    windowing_.ShowRecentFiles(memory_.RecentFiles());
    return;
  }
  state_.openFileName = name;
  OpenChosen();
}

bool MainWindow::OpenSelection(const std::string& fileName, const Criteria& criteria,
                               SelectionFailure failure) {
  const bool opened =
      ui::OpenSelection(state_, windowing_, [&](GameList& list, Windowing& windowing) {
        return LoadSelectionWithProgress(fileName, criteria, failure, list, windowing);
      });
  if (opened) {
    // The free function does not set shownFile, unlike OpenFile, and GamesThroughPosition needs it
    // to read the same file again. A selection is not added to the recent files.
    state_.shownFile = fileName;
    if (board_) board_->Forget();
  }
  return opened;
}

void MainWindow::OpenSelectionDialog() {
  SelectionRequest request;
  if (!askSelection_ || !askSelection_(request)) return;
  std::string fileName = request.fileName;
  if (request.clean && makeCleanedCopy_) {
    std::string failure;
    // On success fileName holds the name of the copy, and the selection below reads that instead
    // of the requested file.
    if (!makeCleanedCopy_(request.fileName, fileName, failure)) {
      // No text: the user stopped the cleaning.
      if (!failure.empty()) windowing_.ShowMessage(failure, "Error", MessageButtons::Ok);
      return;
    }
  }
  OpenSelection(fileName, request.criteria, SelectionFailure::KeepsList);
}

// The whole file shown is read again, for every game that reaches the
// position of the clicked cell.
void MainWindow::GamesThroughPosition() {
  const ClickedCell clicked = state_.clicked;
  const GameStore& games = state_.list.games;
  // Checked again here because the command may arrive without the menu having asked, and the
  // clicked game must still be in the store.
  if (!CommandEnabled(resources::command::kGamesThroughPosition) || !games.Holds(clicked.game)) {
    return;
  }
  std::string fen;
  // A cell whose position cannot be given as a FEN ends the command without a message.
  if (!CellPositionFen(games.Game(clicked.game), clicked.cell, fen)) return;
  Criteria criteria;
  std::string message;
  if (!AddCriterion(criteria, "--position", fen, message)) {
    windowing_.ShowMessage(message, "Error", MessageButtons::Ok);
    return;
  }
  OpenSelection(state_.shownFile, criteria, SelectionFailure::KeepsList);
}

// While no name has been chosen since the last load, "Save marked" asks for
// one as "Save marked as..." does.
void MainWindow::SaveMarkedGames() {
  if (state_.needSaveName) {
    SaveMarkedGamesAs();
    return;
  }
  Save(false);
}

void MainWindow::SaveMarkedGamesAs() {
  // The suggestion is made only before the first save after a load. Later the dialog starts from
  // the name used last.
  if (state_.needSaveName) {
    const std::string folder = memory_.SaveFolder();
    state_.saveFileName =
        folder.empty() ? "marked.pgn" : (std::filesystem::path(folder) / "marked.pgn").string();
  }
  // On Cancel needSaveName is untouched, so a first save asks for a name again next time.
  if (!windowing_.RunSaveDialog(state_.saveFileName)) return;
  memory_.NoteSaveFolder(state_.saveFileName);
  Save(true);
}

void MainWindow::Save(bool askOverwrite) {
  // SaveMarked works on this copy, and only needSaveName is taken back from it.
  SaveState save{state_.fileOpen, state_.needSaveName, state_.saveFileName};
  SaveMarked(state_.list, askOverwrite, save, windowing_, saveFile_);
  state_.needSaveName = save.needSaveName;
}

void MainWindow::MarkAll() {
  if (state_.list.state.count == 0) {
    windowing_.ShowMessage("File must be opened first", "Note", MessageButtons::Ok);
  }
  SetAllMarks(state_.list, 1);
  PaintMargin(state_, windowing_);
}

void MainWindow::UnmarkAll() {
  SetAllMarks(state_.list, 0);
  PaintMargin(state_, windowing_);
}

// The closing dialog uncovers the window, which repaints it in full.
void MainWindow::SortSettings() {
  if (!RunSortSettings(state_.sortTransfer, state_.list.state, windowing_)) return;
  memory_.NoteSortSettings(state_.sortTransfer);
  if (!state_.fileOpen) return;
  // Same order as after a load: the shared positions are flagged anew once the rows have their new
  // order.
  SortByRange(state_);
  RefreshSameAsAbove(state_.list);
}

void MainWindow::ShowAbout() {
  const resources::DialogTemplate* about = resources::FindDialogTemplate(resources::kAboutBoxName);
  if (about == nullptr) return;
  DialogHandler noLogic;
  windowing_.RunDialog(*about, noLogic);
}

void MainWindow::ToggleZoom() {
  // Zooming in takes two steps: the command only arms it, and the next left click in the grid
  // picks the place. Zooming out happens at once.
  if (!state_.zoomed) {
    state_.zoomPending = true;
    return;
  }
  state_.zoomed = false;
  // The rectangles depend on the zoom, so they are computed after the flag has changed.
  state_.rects = ComputeGridRects(state_.list.state, state_.zoomed);
  windowing_.RequestRepaint(true);
}

void MainWindow::Refresh() {
  state_.painting = false;
  state_.highlightShared = !state_.highlightShared;
  windowing_.RequestRepaint(false);
}

// The display follows at the next repaint, the sort at the next sort.
void MainWindow::DropChannel(bool ColourFilters::*channel) {
  // Drops add up: blue and then red leaves both dropped, until RestoreFullColours resets the
  // filters.
  state_.filters.fullColours = false;
  state_.filters.*channel = true;
  memory_.NoteColourFilters(state_.filters);
}

void MainWindow::RestoreFullColours() {
  state_.filters = ColourFilters{};
  memory_.NoteColourFilters(state_.filters);
}

void MainWindow::LeftClickOnList(Point at) {
  state_.mousePoint = at;
  const ClickRegion region = RegionAt(state_.rects, at);
  switch (region) {
    case ClickRegion::MarkColumn:
      RenumberOrderBars(state_.list);
      PaintMargin(state_, windowing_);
      break;
    case ClickRegion::Grid:
      // Only a click in the grid itself zooms. One in the excess region shows the game, and
      // LeftButtonDown then ends the pending zoom.
      if (state_.zoomPending) {
        ZoomIn(at.y);
        break;
      }
      [[fallthrough]];
    case ClickRegion::Excess:
      ShowGameInfo(PlyAt(state_.list.state, region, at.x));
      RememberClickedCell(PlyAt(state_.list.state, region, at.x));
      break;
    case ClickRegion::Elsewhere:
      break;
  }
}

void MainWindow::ZoomIn(int y) {
  ZoomInAt(state_, y);
  windowing_.RequestRepaint(true);
}

void MainWindow::ShowGameInfo(std::int16_t ply) {
  const std::int16_t row = GameAt(state_);
  if (row < 1) return;
  // Three numbers are in play: the row on screen, the number under which the store holds the game,
  // and the number in the file, which the text shows.
  const std::int16_t game = state_.list.Row(row).gameNumber;
  const GameStore& games = state_.list.games;
  const std::string text =
      GameInfoText(games.Holds(game) ? games.Game(game).text : std::string_view{},
                   state_.list.FileNumber(game), ply);
  ShowInfoBox(windowing_, LayoutOf(state_.list.state, state_.zoomed).height, text);
  if (board_ && games.Holds(game)) {
    board_->Follow(state_.openFileName, games.Game(game), game, ply);
    pressFollowed_ = true;
  }
}

void MainWindow::RememberClickedCell(std::int16_t ply) {
  // Cleared first, so a click that hits no reached ply disables "Games through this position"
  // instead of keeping the former cell.
  state_.clicked = ClickedCell{};
  const std::int16_t row = state_.currentGame;
  if (row < 1 || row > state_.list.state.count) return;
  const GameEntry& entry = state_.list.Row(row);
  // With a keptCount of 20, ply 20 is remembered, while ply 21 leaves the cell at 0.
  if (ply >= 1 && ply <= entry.keptCount) state_.clicked = {entry.gameNumber, ply};
}

void MainWindow::EndPendingZoom() {
  // Without a pending zoom the cursor must stay as it is, since savedCursor may be out of date.
  if (!state_.zoomPending) return;
  state_.zoomPending = false;
  windowing_.SetCursor(state_.savedCursor);
}

}  // namespace zorvex::ui
