#pragma once

#include <memory>
#include <string_view>

#include "cli/command.h"

namespace zorvex::cli {

// The name of the program that holds the render command, which needs Qt:
// zorvex-cli starts it in its own place for render alone, so that the other
// commands start without loading Qt.
inline constexpr std::string_view kRenderProgramName = "zorvex-render";

// The render command as zorvex-cli offers it: it runs the render program on
// the same arguments, in this process (with its standard streams, and its
// exit status for this program's), found as a private file (private_files.h)
// of `installedFolder`.
std::unique_ptr<Command> MakeRenderLauncher(std::string_view installedFolder);

}  // namespace zorvex::cli
