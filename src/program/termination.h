#pragma once
// The ends of the failure paths: ending the program after an unrecoverable
// error, the check of a file operation's result, the report dialog, and the pause
// after a console notice.

#include <cstdint>
#include <string_view>

namespace zorvex {

// Shows the message in the console and waits for a reply of at most 5
// characters. Enter alone halts with 0; any other reply shows the message in
// the report dialog, which halts with 999.
[[noreturn]] void TerminateProgram(std::string_view message);

// Returns when result, the code a file operation gave, is 0; otherwise shows
// "An I/O error has occurred at <where>. The result code is <result>" in the
// report dialog, which halts with 999.
void CheckIOResult(std::int16_t where, int result);
// The same with a line below that text: the file and the system's reason,
// such as "marked.pgn: No space left on device".
void CheckIOResult(std::int16_t where, int result, std::string_view below);

// " Press Enter to continue... "; a reply that is "Q" or "q" once blanks are
// removed closes the console and halts with 0, any other reply returns. On a
// console nobody attends it does nothing.
void PressEnterToContinue();

// A notice in the console: its lines (each ended by "\n"; an empty one is a
// line break alone), then PressEnterToContinue.
void ShowNoticeWithPause(std::string_view lines);

}  // namespace zorvex
