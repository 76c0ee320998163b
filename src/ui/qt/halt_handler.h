#pragma once
// How the program ends: a console window that is open stays on screen, marked
// inactive, until the user closes it; then the process ends with the code.

#include <functional>

#include "program/halt.h"

namespace zorvex::qt {

class QtConsole;

// The last step of every halt; tests replace it to observe the code.
using ProcessExit = std::function<void(int exitCode)>;

// Flushes the standard streams and ends the process at once, without running
// destructors: a halt may come from deep inside an event handler. The parent
// sees the code modulo 256 (999 as 231).
[[noreturn]] void EndProcess(int exitCode);

HaltHandler MakeHaltHandler(QtConsole& console, ProcessExit exit = EndProcess);

}  // namespace zorvex::qt
