/*
 * Builds the halt handler, which ignores the halt's code and ends the process with one fixed
 * status.
 */
#include "cli/exit_on_halt.h"

#include <cstdio>
#include <cstdlib>

#include "cli/command.h"
#include "text/file_replacement.h"

namespace zorvex::cli {

HaltHandler ExitOnHalt(std::ostream& out, std::ostream& err) {
  return [&out, &err](int) {
    RemoveUnfinishedFiles();
    out.flush();
    err.flush();
    std::fflush(nullptr);
    // _Exit runs no destructors or atexit handlers, so the removal and the flushes must come
    // before it.
    std::_Exit(kStatusFailed);
  };
}

}  // namespace zorvex::cli
