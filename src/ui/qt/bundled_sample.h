#pragma once
// The sample collection that comes with the program: share/zorvex/ in the
// folder above the program's own or in any folder above that (where the
// package and `cmake --install` put it beside the program's bin or games
// folder, and where a build tree keeps its copy), else in the system's data
// folders (/usr/share/zorvex/, ~/.local/share/zorvex/ and the like).

#include <string>

namespace zorvex::qt {

inline constexpr const char* kBundledSampleName = "openings-and-classics.pgn";

// The first of those places that holds it; empty when none does. Needs a
// QCoreApplication.
std::string BundledSample();

}  // namespace zorvex::qt
