/*
 * Swaps in a halt handler that throws, and puts the previous one back on destruction.
 */
#include "support/halt_capture.h"

namespace zorvex::testing {

HaltCapture::HaltCapture()
    : previous_(SetHaltHandler([](int exitCode) { throw HaltCalled{exitCode}; })) {}

HaltCapture::~HaltCapture() { SetHaltHandler(std::move(previous_)); }

}  // namespace zorvex::testing
