#pragma once
// The arguments of one subcommand: positionals and the options the command
// declares. Options may stand before, between or after the positionals, as
// "--name value" or "--name=value"; "--" ends the options. A word that starts
// with "-" and a digit is a number, not an option.

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvex::cli {

struct OptionRule {
  std::string_view name;  // with its dashes: "--game", "-o"
  bool takesValue = false;
};

struct ParsedArguments {
  std::vector<std::string> positionals;
  // Every option given, by name; a flag has an empty value. The last of
  // repeated options wins.
  std::map<std::string, std::string, std::less<>> options;
  // Every option given, in the order given, repeated ones each time.
  std::vector<std::pair<std::string, std::string>> given;
  bool help = false;  // "--help" or "-h"

  bool Has(std::string_view name) const { return options.find(name) != options.end(); }
  // The option's value, or fallback when it was not given.
  std::string ValueOr(std::string_view name, std::string_view fallback) const;
};

// False, with what went wrong in error, for an option the command does not
// declare or one that lacks its value.
bool ParseArguments(std::span<const std::string> arguments, std::span<const OptionRule> rules,
                    ParsedArguments& parsed, std::string& error);

// A whole decimal number (an optional "-" and digits) within min..max.
bool ReadNumber(std::string_view text, long min, long max, long& value);

}  // namespace zorvex::cli
