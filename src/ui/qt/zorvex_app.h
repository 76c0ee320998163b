#pragma once
// The application object "Zorvex": it installs the console, the report dialog
// and the halt, creates the main window (the window on screen, its windowing
// operations and the window logic, which remembers its settings in the
// platform's configuration folder) and runs the message loop until the main
// window is closed; the program then ends with exit code 0 through Halt.
// Needs a QApplication.

#include <optional>
#include <string>

#include "selection/criteria.h"
#include "ui/cleaned_copy.h"
#include "ui/load_games.h"
#include "ui/main_window.h"
#include "ui/qt/board_window.h"
#include "ui/qt/halt_handler.h"
#include "ui/qt/main_frame.h"
#include "ui/qt/private_folder.h"
#include "ui/qt/program_shell.h"
#include "ui/qt/qt_settings_store.h"
#include "ui/qt/qt_windowing.h"

namespace zorvex::qt {

class ZorvexApp {
 public:
  static constexpr const char* kName = "Zorvex";

  // `load` fills the list from a file; `exit` ends the process.
  explicit ZorvexApp(ui::GameLoader load = ui::LoadGamesUnlessCancelled,
                     ProcessExit exit = EndProcess);
  ZorvexApp(const ZorvexApp&) = delete;
  ZorvexApp& operator=(const ZorvexApp&) = delete;

  // Once the window is on screen, this file is opened exactly as File > Open
  // opens the file the user chose.
  void OpenAtStart(std::string fileName) { startFile_ = std::move(fileName); }
  // Once the window is on screen, this file is cleaned into a copy in a
  // private folder, the console tells what the copy leaves out, and the copy
  // is opened as OpenAtStart opens a file. The folder is removed at the end
  // of the program, however it ends.
  void OpenCleanedAtStart(std::string fileName, ui::CopyCleaner clean = ui::WriteCleanedCopy) {
    cleanFile_ = std::move(fileName);
    clean_ = std::move(clean);
  }

  // Once the window is on screen, a first start (nothing stored in the
  // settings yet) offers to open the sample collection that comes with the
  // program, when it is found.
  void OfferSampleAtStart() { offerSample_ = true; }
  // The file opened at the start is opened as a selection by these criteria
  // (the cleaned copy's games, for OpenCleanedAtStart): a file of which no
  // game is chosen then ends the program as a file without games does.
  void SelectAtStart(Criteria criteria) { startCriteria_ = std::move(criteria); }

  [[noreturn]] void Run();

  MainFrame& Frame() { return frame_; }
  QtConsole& Console() { return shell_.Console(); }
  ui::MainWindow& Window() { return window_; }
  QtBoardScreen& Board() { return board_; }

 private:
  void OpenStartFile();
  void PrepareCleanedCopy();
  bool EnsureFolder(std::string& message);
  // The cleaned copy that File > Open selection... asks for, in the private
  // folder; the one made before it goes.
  bool MakeCleanedCopy(const std::string& fileName, std::string& copyName, std::string& failure);

  ProgramShell shell_;
  QtSettingsStore settings_;
  MainFrame frame_;
  QtWindowing windowing_;
  QtBoardScreen board_;
  ui::MainWindow window_;
  std::string startFile_;
  std::string cleanFile_;
  std::optional<Criteria> startCriteria_;
  std::string lastCopy_;
  int copies_ = 0;
  bool folderMade_ = false;
  // What the Open selection dialog was left with, for its next run.
  ui::SelectionFields selectionFields_;
  ui::CopyCleaner clean_ = ui::WriteCleanedCopy;
  PrivateFolder folder_;
  bool offerSample_ = false;
  bool looping_ = false;  // the message loop runs
};

}  // namespace zorvex::qt
