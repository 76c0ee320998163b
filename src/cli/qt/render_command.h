#pragma once

#include <memory>

#include "cli/command.h"

namespace zorvex::cli {

// The client area as the window paints it, written as a PNG image. Needs
// Qt's image and the window's painting; a display is not needed.
std::unique_ptr<Command> MakeRenderCommand();

}  // namespace zorvex::cli
