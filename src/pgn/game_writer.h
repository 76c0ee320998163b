#pragma once
// Writing one stored game to a text file, as the saving of marked games does
// for each game.

#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_file.h"

namespace zorvex {

// The place number the output check shows when writing a game fails.
inline constexpr std::int16_t kWriteGameCheck = 614;

// Appends a stored game text to the open output file: an empty line, then the
// text with every CR written as CR LF and its last line ended with CR LF. An
// empty line is put between the last tag line and the line of move 1: at the
// first "]" that a CR and a "1" follow, and only there. Returns the result of
// the writing: the first failed write's, for the caller to report.
IOResult WriteGame(TextFile& file, std::string_view text);

// Appends to out what WriteGame writes, so that it can be made on one thread
// and written on another.
void AppendGameText(std::string& out, std::string_view text);

}  // namespace zorvex
