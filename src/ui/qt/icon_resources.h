#pragma once
// The program's icon resources: "ZORVEXICON" (the main window) and "FATALD"
// (the report dialog), drawn as scalable images and compiled into the program.

#include <string_view>

#include <QIcon>

namespace zorvex::qt {

// The icon filed under this name (any case); a null icon when there is none.
QIcon LoadIconResource(std::string_view name);

// Makes the compiled-in resources (icons, chess pieces) readable; once is
// enough, more calls do nothing.
void EnsureResources();

}  // namespace zorvex::qt
