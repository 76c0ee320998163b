/*
 * Adds the selection options to a command's rules, turns those given into criteria, and lays out
 * their help text.
 */
#include "cli/selection_options.h"

namespace zorvex::cli {

std::vector<OptionRule> WithSelectionOptions(std::span<const OptionRule> own) {
  std::vector<OptionRule> rules(own.begin(), own.end());
  for (const SelectionOption& option : kSelectionOptions) {
    // An option takes a value exactly when its table entry names one.
    rules.push_back({option.name, !option.value.empty()});
  }
  return rules;
}

bool ReadCriteria(const ParsedArguments& arguments, Criteria& criteria, std::string& problem) {
  for (const auto& [name, value] : arguments.given) {
    // The arguments given include the command's own options, which are passed over here.
    if (FindSelectionOption(name) == nullptr) continue;
    if (!AddCriterion(criteria, name, value, problem)) return false;
  }
  return true;
}

bool CommandSelection::Read(const ParsedArguments& arguments, std::string& problem) {
  if (!ReadCriteria(arguments, criteria_, problem)) return false;
  if (!criteria_.ChooseAll()) choice_ = std::make_unique<SelectionChoice>(criteria_);
  return true;
}

std::string SelectionOptionsHelp() {
  std::string help;
  for (const SelectionOption& option : kSelectionOptions) {
    std::string name(option.name);
    if (!option.value.empty()) name += " " + std::string(option.value);
    // Names are padded to 20 columns: one of 12 characters gets 8 spaces, and one of 20 or more
    // still gets one.
    help += "  " + name + std::string(name.size() < 20 ? 20 - name.size() : 1, ' ') +
            std::string(option.meaning) + "\n";
  }
  return help;
}

}  // namespace zorvex::cli
