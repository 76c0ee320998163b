/*
 * Waits for the console window to close, then passes the code to the exit function.
 */
#include "ui/qt/halt_handler.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "text/file_replacement.h"
#include "ui/qt/qt_console.h"

namespace zorvex::qt {

void EndProcess(int exitCode) {
  // Must come before _Exit, which runs no exit handlers or destructors.
  RemoveUnfinishedFiles();
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

HaltHandler MakeHaltHandler(QtConsole& console, ProcessExit exit) {
  return [&console, exit = std::move(exit)](int exitCode) {
    console.WaitUntilClosed();
    exit(exitCode);
  };
}

}  // namespace zorvex::qt
