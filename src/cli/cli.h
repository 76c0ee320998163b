#pragma once
// zorvex-cli: the program's engine without a window. The first argument
// names the command; the rest go to it.

#include <iosfwd>
#include <span>
#include <string>

#include "cli/command.h"

namespace zorvex::cli {

// Runs the command the arguments name (without the program's own name) with
// the console and report dialog on err, and returns the exit status. A halt
// of the program's code leaves through the halt handler installed.
int RunCli(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

// The same over a command table of the caller's.
int RunCli(const CommandList& commands, std::span<const std::string> arguments, std::ostream& out,
           std::ostream& err);

void WriteUsage(const CommandList& commands, std::ostream& stream);

}  // namespace zorvex::cli
