#pragma once
// The input/output result of the file layer. A failing file operation does not
// stop the program: the code of the first failure is kept, and every later
// file operation does nothing until the code has been read. Reading it gives 0
// when nothing failed, and clears it. The result belongs to the thread that
// made the file operations.

#include <cstdint>

namespace zorvex {

// Reads and clears the result.
int TakeIOResult();
// True while a failure is recorded and not yet read.
bool IOFailurePending();
// Records a failure (codes are non-zero); a failure already recorded wins.
void RecordIOFailure(int code);

// Reads the result and, when a failure was recorded, reports it with the
// place number `where` in the report dialog, which halts with 999.
void CheckIOResult(std::int16_t where);

}  // namespace zorvex
