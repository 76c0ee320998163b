#pragma once
// The common frame of the subcommands: the arguments are read against the
// command's options and positionals before the command runs; "--help" shows
// the command's usage, a fault in the arguments shows it as an error.

#include <span>
#include <string>

#include "cli/arguments.h"
#include "cli/command.h"

namespace zorvex::cli {

class ParsedCommand : public Command {
 public:
  int Execute(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) final;

 protected:
  virtual std::span<const OptionRule> Options() const = 0;
  // How many positionals the command takes.
  virtual std::size_t Positionals() const = 0;
  // What the command's --help shows after its summary, lines that end with
  // a line end; nothing by default.
  virtual std::string HelpDetails() const { return {}; }
  // Runs once the arguments have the right shape.
  virtual int Run(const ParsedArguments& arguments, std::ostream& out, std::ostream& err) = 0;

  // Reports a fault in the arguments with the command's usage line; returns
  // the usage status.
  int UsageError(std::ostream& err, std::string_view problem) const;
};

// "usage: zorvex-cli <name> <synopsis>"
void WriteUsageLine(const Command& command, std::ostream& stream);

}  // namespace zorvex::cli
