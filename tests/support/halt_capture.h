#pragma once
// Lets a test observe a halt: while a HaltCapture lives, Halt throws
// HaltCalled instead of ending the process.

#include <optional>
#include <utility>

#include "program/halt.h"

namespace zorvex::testing {

struct HaltCalled {
  int exitCode;
};

class HaltCapture {
 public:
  HaltCapture();
  ~HaltCapture();
  HaltCapture(const HaltCapture&) = delete;
  HaltCapture& operator=(const HaltCapture&) = delete;

 private:
  HaltHandler previous_;
};

// Runs f; returns the exit code if it halted, nothing if it returned.
template <class F>
std::optional<int> HaltCodeOf(F&& f) {
  HaltCapture capture;
  try {
    std::forward<F>(f)();
  } catch (const HaltCalled& halt) {
    return halt.exitCode;
  }
  return std::nullopt;
}

}  // namespace zorvex::testing
