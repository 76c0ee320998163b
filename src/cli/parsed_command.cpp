/*
 * Checks a subcommand's arguments in a fixed order: parse faults, then the help request, then the
 * number of positionals. Run is reached when all three steps pass. The usage line goes to out when
 * it was asked for and to err after a fault.
 */
#include "cli/parsed_command.h"

#include <ostream>

#include "cli/program_name.h"

namespace zorvex::cli {

void WriteUsageLine(const Command& command, std::ostream& stream) {
  stream << "usage: " << kProgramName << ' ' << command.Name() << ' ' << command.Synopsis() << '\n';
}

int ParsedCommand::UsageError(std::ostream& err, std::string_view problem) const {
  err << kProgramName << ' ' << Name() << ": " << problem << '\n';
  WriteUsageLine(*this, err);
  return kStatusUsage;
}

int ParsedCommand::Execute(std::span<const std::string> arguments, std::ostream& out,
                           std::ostream& err) {
  ParsedArguments parsed;
  std::string problem;
  if (!ParseArguments(arguments, Options(), parsed, problem)) return UsageError(err, problem);
  // Help comes before the count, so --help works without the positionals.
  if (parsed.help) {
    WriteUsageLine(*this, out);
    out << Summary() << '\n' << HelpDetails();
    return kStatusOk;
  }
  if (parsed.positionals.size() < Positionals()) return UsageError(err, "missing arguments");
  if (parsed.positionals.size() > Positionals()) {
    // The index Positionals() is the first surplus argument: for a command that takes 1, it names
    // the second.
    return UsageError(err, "unexpected argument " + parsed.positionals[Positionals()]);
  }
  return Run(parsed, out, err);
}

}  // namespace zorvex::cli
