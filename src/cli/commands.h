#pragma once
// The subcommands of zorvex-cli.

#include <memory>

#include "cli/command.h"
#include "text/text_file.h"

namespace zorvex::cli {

std::unique_ptr<Command> MakeCheckCommand();
std::unique_ptr<Command> MakePositionsCommand();
std::unique_ptr<Command> MakeListCommand();
std::unique_ptr<Command> MakeInfoCommand();
// The copy is written through makeFile's file (a file on disk when empty).
std::unique_ptr<Command> MakeCleanCommand(TextFileMaker makeFile = {});
// The chosen games go through makeFile's file (a file on disk when empty).
std::unique_ptr<Command> MakeSelectCommand(TextFileMaker makeFile = {});

// Every command the program has, in the order the usage lists them.
CommandList AllCommands();

}  // namespace zorvex::cli
