/*
 * Holds the first failure code until it is taken; later codes are dropped while one is pending.
 */
#include "errors/io_result.h"

namespace zorvex {

namespace {
int pendingResult = 0;
}  // namespace

int TakeIOResult() {
  const int result = pendingResult;
  pendingResult = 0;
  return result;
}

bool IOFailurePending() { return pendingResult != 0; }

void RecordIOFailure(int code) {
  if (pendingResult == 0) pendingResult = code;
}

}  // namespace zorvex
