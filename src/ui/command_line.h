#pragma once
// What the zorvex program is asked for on its command line: nothing (an empty
// window), a file to open at the start, or a cleaned copy of one to open.

#include <span>
#include <string>
#include <string_view>

namespace zorvex::ui {

inline constexpr std::string_view kUsage =
    "usage: zorvex [FILE]\n"
    "       zorvex --clean FILE\n"
    "       zorvex --version\n";

struct CommandLine {
  // --help or -h: the usage, and nothing else.
  bool help = false;
  // --version: the program's name and version, and nothing else.
  bool version = false;
  // Why the command line does not read as one; empty when it does.
  std::string error;
  // The file to open once the window is on screen; empty: none.
  std::string fileName;
  // --clean: open a copy of it without comments and variations instead.
  bool clean = false;
};

// Reads the arguments after the program's name. "--" ends the options, so a
// file whose name begins with "-" can be named after it.
CommandLine ReadCommandLine(std::span<const std::string> arguments);

}  // namespace zorvex::ui
