#include "text/io_result.h"

#include "program/termination.h"

namespace zorvex {

namespace {
// Each thread has its own: a reading on one thread and a writing on another
// never see each other's failures.
thread_local int pendingResult = 0;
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

void CheckIOResult(std::int16_t where) { CheckIOResult(where, TakeIOResult()); }

}  // namespace zorvex
