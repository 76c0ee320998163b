#pragma once
// A subcommand of zorvex-cli: a name, a usage line and the work. Commands
// write to the streams they are given, so they run the same in the program
// and in tests.

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvex::cli {

// Exit statuses of the program.
inline constexpr int kStatusOk = 0;
inline constexpr int kStatusFailed = 1;
inline constexpr int kStatusUsage = 2;

class Command {
 public:
  virtual ~Command() = default;
  virtual std::string_view Name() const = 0;
  // What follows the name on the usage line, e.g. "FILE [--game N]".
  virtual std::string_view Synopsis() const = 0;
  // One line on what the command does.
  virtual std::string_view Summary() const = 0;
  // Runs on the arguments after the command's name; returns the exit status.
  virtual int Execute(std::span<const std::string> arguments, std::ostream& out,
                      std::ostream& err) = 0;
};

using CommandList = std::vector<std::unique_ptr<Command>>;

}  // namespace zorvex::cli
