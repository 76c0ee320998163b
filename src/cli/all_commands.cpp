/*
 * Builds the command table afresh on each call; the usage text lists the commands in the order
 * pushed here.
 */
#include "cli/commands.h"

namespace zorvex::cli {

CommandList AllCommands() {
  CommandList commands;
  commands.push_back(MakeCheckCommand());
  commands.push_back(MakePositionsCommand());
  commands.push_back(MakeListCommand());
  commands.push_back(MakeInfoCommand());
  commands.push_back(MakeCleanCommand());
  commands.push_back(MakeSelectCommand());
  return commands;
}

}  // namespace zorvex::cli
