/*
 * Picks the command named by the first argument and runs it with the remaining ones. Requests for
 * help or the version are answered directly on the output stream; a missing or unknown command
 * gets a message and the full usage on the error stream, with the usage status. The overload
 * without a table supplies AllCommands, so both entry points share one path.
 */
#include "cli/cli.h"

#include <algorithm>
#include <ostream>

#include "cli/commands.h"
#include "cli/parsed_command.h"
#include "cli/program_name.h"
#include "cli/session.h"

namespace zorvex::cli {

namespace {

// The name must match exactly. The pointer returned still belongs to the list and is good only as
// long as the list lives.
Command* FindCommand(const CommandList& commands, std::string_view name) {
  const auto found = std::find_if(commands.begin(), commands.end(),
                                  [name](const auto& command) { return command->Name() == name; });
  return found != commands.end() ? found->get() : nullptr;
}

int UsageError(const CommandList& commands, std::ostream& err, std::string_view problem) {
  err << kProgramName << ": " << problem << '\n';
  WriteUsage(commands, err);
  return kStatusUsage;
}

}  // namespace

void WriteUsage(const CommandList& commands, std::ostream& stream) {
  stream << "usage: " << kProgramName << " COMMAND ARGUMENTS...\n"
         << "       " << kProgramName << " COMMAND --help\n"
         << "       " << kProgramName << " --version\n\ncommands:\n";
  for (const auto& command : commands) {
    stream << "  " << command->Name() << ' ' << command->Synopsis() << "\n      "
           << command->Summary() << '\n';
  }
  stream << "\nFILE - reads the standard input. MOVE is a move number and side, from 1w to "
            "128w, e.g. 10w or 35b.\nCHANNELS is a comma list of blue, green, red. --jobs N "
            "replays on N threads (default: every\nprocessor the program may use). CRITERIA choose "
            "the "
            "games a command works on (select --help lists them).\n"
            "Exit status: 0 done, 1 a file or game that could not be read or replayed, 2 a "
            "usage error.\n";
}

int RunCli(const CommandList& commands, std::span<const std::string> arguments, std::ostream& out,
           std::ostream& err) {
  if (arguments.empty()) return UsageError(commands, err, "no command given");
  const std::string& name = arguments.front();
  if (name == "--help" || name == "-h" || name == "help") {
    WriteUsage(commands, out);
    return kStatusOk;
  }
  if (name == "--version") {
    out << kProgramName << ' ' << kProgramVersion << '\n';
    return kStatusOk;
  }
  Command* command = FindCommand(commands, name);
  if (command == nullptr) return UsageError(commands, err, "unknown command " + name);
  // Lives until Execute has returned, so it covers the whole run of the command; help, version and
  // usage errors return before it is made.
  Session session(err);
  // The command's own name is cut off, so its positionals count from the first word after it.
  return command->Execute(arguments.subspan(1), out, err);
}

int RunCli(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
  // The temporary table lasts until the inner call returns, which keeps the command found in it
  // alive while it runs.
  return RunCli(AllCommands(), arguments, out, err);
}

}  // namespace zorvex::cli
