#pragma once
// The application object "Zorvex": it installs the console, the report dialog
// and the halt, creates the main window (the window on screen, its windowing
// operations and the window logic) and runs the message loop until the main
// window is closed; the program then ends with exit code 0 through Halt.
// Needs a QApplication.

#include <string>

#include "gamelist/load_games.h"
#include "ui/main_window.h"
#include "ui/qt/halt_handler.h"
#include "ui/qt/main_frame.h"
#include "ui/qt/program_shell.h"
#include "ui/qt/qt_windowing.h"

namespace zorvex::qt {

class ZorvexApp {
 public:
  static constexpr const char* kName = "Zorvex";

  // `load` fills the list from a file; `exit` ends the process.
  explicit ZorvexApp(ui::GameLoader load = LoadGames, ProcessExit exit = EndProcess);
  ZorvexApp(const ZorvexApp&) = delete;
  ZorvexApp& operator=(const ZorvexApp&) = delete;

  // Once the window is on screen, this file is opened exactly as File > Open
  // opens the file the user chose.
  void OpenAtStart(std::string fileName) { startFile_ = std::move(fileName); }

  [[noreturn]] void Run();

  MainFrame& Frame() { return frame_; }
  ui::MainWindow& Window() { return window_; }

 private:
  void OpenStartFile();

  ProgramShell shell_;
  MainFrame frame_;
  QtWindowing windowing_;
  ui::MainWindow window_;
  std::string startFile_;
};

}  // namespace zorvex::qt
