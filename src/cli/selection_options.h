#pragma once
// The options of a selection on the command line: every command that reads
// games takes them, and then works on the chosen games only.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "collection/game_choice.h"
#include "selection/criteria.h"
#include "selection/selection_choice.h"

namespace zorvex::cli {

// The command's own options followed by those of a selection.
std::vector<OptionRule> WithSelectionOptions(std::span<const OptionRule> own);

// The criteria of the selection options given, in their order. False, with
// the usage message that names the value, for one that does not read.
bool ReadCriteria(const ParsedArguments& arguments, Criteria& criteria, std::string& problem);

// The criteria given to a command that runs over a whole collection, as the
// run's choice.
class CommandSelection {
 public:
  // False, with the usage message that names the value, for a criterion
  // that does not read.
  bool Read(const ParsedArguments& arguments, std::string& problem);
  // The run's choice; null when the criteria choose every game, so that the
  // run is the one without criteria.
  GameChoice* Choice() { return choice_.get(); }

 private:
  Criteria criteria_;
  std::unique_ptr<SelectionChoice> choice_;
};

// The selection's options, one to a line with what each means, for a
// command's help.
std::string SelectionOptionsHelp();

}  // namespace zorvex::cli
