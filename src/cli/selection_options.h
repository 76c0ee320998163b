#pragma once
// The options of a selection on the command line: every command that reads
// games takes them, and then works on the chosen games only.

#include <span>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "selection/criteria.h"

namespace zorvex::cli {

// The command's own options followed by those of a selection.
std::vector<OptionRule> WithSelectionOptions(std::span<const OptionRule> own);

// The criteria of the selection options given, in their order. False, with
// the usage message that names the value, for one that does not read.
bool ReadCriteria(const ParsedArguments& arguments, Criteria& criteria, std::string& problem);

}  // namespace zorvex::cli
