#pragma once
// Games and selections for the selection tests: game texts read as a game
// file is read, criteria read from options, and the games a selection
// chooses, judged and taken as a run does.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "collection/game_store.h"
#include "selection/criteria.h"

namespace zorvex::testing {

// An option of the selection with its value ("" for --unique).
using Option = std::pair<std::string, std::string>;

// Every game of the text, read as the program reads a game file.
GameStore ReadGames(std::string_view fileText);
// Every game of the file on disk.
GameStore ReadGameFile(const std::string& path);

// The criteria of the options; fails naming the first option that does not
// read, with its message.
::testing::AssertionResult ReadCriteria(const std::vector<Option>& options, Criteria& criteria);

// The numbers (from 1) of the games chosen, in file order: each judged by
// one judge and taken by one chooser, until the chooser is done.
std::vector<std::int64_t> ChosenGames(const Criteria& criteria, const GameStore& games);

}  // namespace zorvex::testing
