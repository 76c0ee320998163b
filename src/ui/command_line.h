#pragma once
// What the zorvex program is asked for on its command line: nothing (an empty
// window), a file to open at the start, a cleaned copy of one to open, and
// the criteria of a selection of its games.

#include <span>
#include <string>
#include <string_view>

#include "selection/criteria.h"

namespace zorvex::ui {

inline constexpr std::string_view kUsage =
    "usage: zorvex [FILE]\n"
    "       zorvex [--clean] [CRITERIA] FILE\n"
    "       zorvex --version\n";

// What --help shows after the usage: every criterion with its meaning.
std::string CriteriaHelp();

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
  // A criterion was given: only the games the criteria choose are opened.
  bool selection = false;
  Criteria criteria;
};

// Reads the arguments after the program's name. "--" ends the options, so a
// file whose name begins with "-" can be named after it. A criterion's value
// follows it ("--player Tal") or its "=" ("--player=Tal"); one that does not
// read is the error, in the words of the criterion's message.
CommandLine ReadCommandLine(std::span<const std::string> arguments);

}  // namespace zorvex::ui
