#pragma once
// The sample collection that comes with the program, where it was installed
// beside it (share/zorvex/ next to the folder of the program, as the package
// and `cmake --install` put it), in the system's data folders
// (/usr/share/zorvex/ and the like), or in the source tree the program was
// built from.

#include <string>

namespace zorvex::qt {

inline constexpr const char* kBundledSampleName = "openings-and-classics.pgn";

// The first of those places that holds it; empty when none does. Needs a
// QCoreApplication.
std::string BundledSample();

}  // namespace zorvex::qt
