#pragma once
// The program's texts are 8-bit Windows-1252 (the Windows ANSI code page);
// everything the Qt layer shows or takes from the keyboard passes through here.

#include <optional>
#include <string_view>

#include <QChar>
#include <QString>

namespace zorvex::qt {

// Every byte maps to one character. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of
// the same number, as Windows maps them.
QString FromWindows1252(std::string_view text);

// The byte of c, or nothing when the code page cannot hold c.
std::optional<char> ToWindows1252(QChar c);

}  // namespace zorvex::qt
