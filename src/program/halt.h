#pragma once
// Every end of the program goes through Halt, so that tests can observe the
// exit code without ending the test process.

#include <functional>

namespace zorvex {

inline constexpr int kExitNormal = 0;
inline constexpr int kExitFailure = 999;

// Must not return: end the process, or leave by throwing (tests do).
using HaltHandler = std::function<void(int exitCode)>;

// Installs the handler and returns the previous one. An empty handler restores
// the default, which flushes standard output and ends the process.
HaltHandler SetHaltHandler(HaltHandler handler);

[[noreturn]] void Halt(int exitCode);

}  // namespace zorvex
