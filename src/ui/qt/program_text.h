#pragma once
// How the program's texts look on screen. The program works in 8-bit
// Windows-1252; a text that is valid UTF-8 and holds multi-byte sequences (a
// file name from the system, a game file saved as UTF-8) is shown as UTF-8.
// Only the display changes: the bytes the program keeps stay as they were.

#include <string>
#include <string_view>

#include <QString>

namespace zorvex::qt {

// The text to show for the bytes, up to the first zero byte.
QString DisplayText(std::string_view text);

// The Windows-1252 bytes of what the user typed; characters the code page
// cannot hold become '?'.
std::string ProgramText(const QString& text);

}  // namespace zorvex::qt
