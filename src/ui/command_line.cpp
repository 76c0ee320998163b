/*
 * Reads the arguments in one pass from left to right into a CommandLine. What looks like an option
 * is tried first as a selection criterion and then as a plain option; everything else is counted
 * as a file. An option that cannot be read ends the pass at once with its error, while the rules
 * on how options and FILE go together are checked after the last argument.
 */
#include "ui/command_line.h"

#include <algorithm>
#include <cstddef>

namespace zorvex::ui {

namespace {

// Takes one option without a value; false when it is not one of the
// program's.
bool TakeOption(std::string_view option, CommandLine& line) {
  if (option == "--clean") {
    line.clean = true;
  } else if (option == "--help" || option == "-h") {
    line.help = true;
  } else if (option == "--version") {
    line.version = true;
  } else {
    return false;
  }
  return true;
}

std::string CheckedFile(const CommandLine& line, int files) {
  // An empty argument also counts as a file, so the count tells an empty name from a missing one,
  // which fileName alone cannot.
  if (files > 1) return "only one FILE can be opened";
  if (files == 1 && line.fileName.empty()) return "FILE must not be an empty name";
  if (line.clean && files == 0) return "--clean needs a FILE";
  if (line.selection && files == 0) return "a selection needs a FILE";
  return {};
}

// Reads the criterion of the argument at `at` (and of its value, the next
// argument, unless it holds one after "="); false when the argument is no
// criterion. `at` is left at the last argument taken.
bool TakeCriterion(std::span<const std::string> arguments, std::size_t& at, CommandLine& line) {
  const std::string& argument = arguments[at];
  // Only the first "=" splits the argument, so a value may hold more of them: "--x=a=b" has the
  // name "--x" and the value "a=b". Without one the whole argument is the name.
  const std::size_t equals = argument.find('=');
  const std::string name = argument.substr(0, equals);
  const SelectionOption* option = FindSelectionOption(name);
  if (option == nullptr) return false;
  std::string value;
  if (equals != std::string::npos) {
    if (option->value.empty()) {
      line.error = "option " + name + " takes no value";
      // True although it failed: the argument was a criterion, so the caller must look at
      // line.error and not try it as another option.
      return true;
    }
    value = argument.substr(equals + 1);
  } else if (!option->value.empty()) {
    if (at + 1 >= arguments.size()) {
      line.error = "option " + name + " needs a value";
      return true;
    }
    // The next argument is taken whatever it looks like, even "--", and moving the caller's index
    // keeps its loop from reading the value again.
    value = arguments[++at];
  }
  line.selection = true;
  if (std::string message; !AddCriterion(line.criteria, name, value, message)) {
    line.error = message;
  }
  return true;
}

}  // namespace

std::string CriteriaHelp() {
  std::string usage =
      "CRITERIA open only the games that meet every criterion given (an option\n"
      "given more than once: any of its values):\n";
  for (const SelectionOption& option : kSelectionOptions) {
    std::string form = "  " + std::string(option.name);
    if (!option.value.empty()) form += " " + std::string(option.value);
    // Meanings line up at column 24; a form of 24 characters or more still gets one space after
    // it.
    form.resize(std::max<std::size_t>(form.size() + 1, 24), ' ');
    usage += form + std::string(option.meaning) + "\n";
  }
  return usage;
}

CommandLine ReadCommandLine(std::span<const std::string> arguments) {
  CommandLine line;
  bool options = true;
  int files = 0;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    if (options && argument == "--") {
      options = false;
    } else if (options && argument.size() > 1 && argument.front() == '-') {
      // A lone "-" and an empty argument do not get here: they count as files below.
      if (TakeCriterion(arguments, at, line)) {
        if (!line.error.empty()) return line;
      } else if (!TakeOption(argument, line)) {
        line.error = "unknown option " + argument;
        return line;
      }
    } else {
      if (files++ == 0) line.fileName = argument;
    }
  }
  // --help and --version need no FILE and excuse a surplus one, but an unreadable option beside
  // them has already returned its error above.
  if (!line.help && !line.version) line.error = CheckedFile(line, files);
  return line;
}

}  // namespace zorvex::ui
