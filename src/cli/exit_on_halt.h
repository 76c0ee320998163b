#pragma once
// How zorvex-cli ends when the program's own code halts (a failed open or a
// bad move in the listed games, a logic report): the message has already gone
// to the error stream, so the streams are flushed and the process ends with
// status 1, whatever exit code the halt carried. A logic report acknowledged
// with Enter would otherwise end with 0.

#include <ostream>

#include "program/halt.h"

namespace zorvex::cli {

HaltHandler ExitOnHalt(std::ostream& out, std::ostream& err);

}  // namespace zorvex::cli
