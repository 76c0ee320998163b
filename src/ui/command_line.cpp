#include "ui/command_line.h"

namespace zorvex::ui {

namespace {

// Takes one option; false when it is not one of the program's.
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
  if (files > 1) return "only one FILE can be opened";
  if (files == 1 && line.fileName.empty()) return "FILE must not be an empty name";
  if (line.clean && files == 0) return "--clean needs a FILE";
  return {};
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string> arguments) {
  CommandLine line;
  bool options = true;
  int files = 0;
  for (const std::string& argument : arguments) {
    if (options && argument == "--") {
      options = false;
    } else if (options && argument.size() > 1 && argument.front() == '-') {
      if (!TakeOption(argument, line)) {
        line.error = "unknown option " + argument;
        return line;
      }
    } else {
      if (files++ == 0) line.fileName = argument;
    }
  }
  if (!line.help && !line.version) line.error = CheckedFile(line, files);
  return line;
}

}  // namespace zorvex::ui
