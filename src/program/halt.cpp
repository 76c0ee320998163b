/*
 * Ends the process through the installed handler or, without one or when it returns, by flushing
 * the C streams and leaving without running destructors.
 */
#include "program/halt.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zorvex {

namespace {

HaltHandler& CurrentHandler() {
  static HaltHandler handler;
  return handler;
}

}  // namespace

HaltHandler SetHaltHandler(HaltHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

void Halt(int exitCode) {
  if (const HaltHandler& handler = CurrentHandler()) handler(exitCode);
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

}  // namespace zorvex
