#pragma once
// Opening a file without its comments and variations: the file is cleaned
// into a copy, the console tells what was left out, and the copy is then
// opened as File > Open opens a file, so everything after it behaves as
// always. The file itself is only read.

#include <chrono>
#include <string>
#include <vector>

#include "ui/cleaned_copy.h"
#include "ui/load_progress.h"
#include "ui/windowing.h"

namespace zorvex::ui {

// The console notice, line by line (an empty text is an empty line): how
// many games of fileName were left out, then for each reason how many, the
// first of them with their numbers and messages, and the reader's notices
// about text that holds no game. Nothing when every game was kept and the
// reader noticed nothing.
std::vector<std::string> LeftOutNotice(const std::string& fileName, const CleanedCopy& copy);

// Writes the cleaned copy of fileName to copyName under the wait cursor, and
// under a progress dialog once that has gone on for `delay`, and shows the
// notice, followed by the console pause. True when the copy holds at least
// one game. False with the failure's text otherwise, or with no text when
// the user pressed Cancel: no copy is left then, and nothing is shown.
bool MakeCleanedCopy(const std::string& fileName, const std::string& copyName, Windowing& windowing,
                     const CopyCleaner& clean, std::string& failure,
                     std::chrono::milliseconds delay = kProgressDelay);
// The same, but a failure ends the program as a failed open does; false
// only when the user pressed Cancel.
bool PrepareCleanedCopy(const std::string& fileName, const std::string& copyName,
                        Windowing& windowing, const CopyCleaner& clean,
                        std::chrono::milliseconds delay = kProgressDelay);

// Ends the program as a failed open does, the text written to the console
// first, under whatever the console already shows.
[[noreturn]] void EndWithOpenError(Windowing& windowing, const std::string& text);

// "Cannot write to folder <folder>: <reason>".
std::string CannotWriteToFolder(const std::string& folder, const std::string& reason);

}  // namespace zorvex::ui
