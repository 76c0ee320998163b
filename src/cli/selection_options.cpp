#include "cli/selection_options.h"

namespace zorvex::cli {

std::vector<OptionRule> WithSelectionOptions(std::span<const OptionRule> own) {
  std::vector<OptionRule> rules(own.begin(), own.end());
  for (const SelectionOption& option : kSelectionOptions) {
    rules.push_back({option.name, !option.value.empty()});
  }
  return rules;
}

bool ReadCriteria(const ParsedArguments& arguments, Criteria& criteria, std::string& problem) {
  for (const auto& [name, value] : arguments.given) {
    if (FindSelectionOption(name) == nullptr) continue;
    if (!AddCriterion(criteria, name, value, problem)) return false;
  }
  return true;
}

}  // namespace zorvex::cli
