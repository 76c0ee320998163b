#pragma once
// Opening a file without its comments and variations: the file is cleaned
// into a copy, the console tells what was left out, and the copy is then
// opened as File > Open opens a file, so everything after it behaves as
// always. The file itself is only read.

#include <string>
#include <vector>

#include "ui/cleaned_copy.h"
#include "ui/windowing.h"

namespace zorvex::ui {

// The console notice, line by line (an empty text is an empty line): how
// many games of fileName were left out, then for each reason how many, the
// first of them with their numbers and messages, and the reader's notices
// about text that holds no game. Nothing when every game was kept and the
// reader noticed nothing.
std::vector<std::string> LeftOutNotice(const std::string& fileName, const CleanedCopy& copy);

// Writes the cleaned copy of fileName to copyName under the wait cursor and
// shows the notice, followed by the console pause. Returns when the copy
// holds at least one game; otherwise the program ends as a failed open does.
void PrepareCleanedCopy(const std::string& fileName, const std::string& copyName,
                        Windowing& windowing, const CopyCleaner& clean);
// The same, but false with the failure's text instead of the end.
bool MakeCleanedCopy(const std::string& fileName, const std::string& copyName, Windowing& windowing,
                     const CopyCleaner& clean, std::string& failure);

// Ends the program as a failed open does, the text written to the console
// first, under whatever the console already shows.
[[noreturn]] void EndWithOpenError(Windowing& windowing, const std::string& text);

// "Cannot write to folder <folder>: <reason>".
std::string CannotWriteToFolder(const std::string& folder, const std::string& reason);

}  // namespace zorvex::ui
