#pragma once
// The files a program writes through a new one beside the target go also
// when the process ends early: by the signals with which a session, a
// terminal or a user ends a program (SIGTERM, SIGHUP, SIGINT), or by a call
// of exit. The signal then ends the process as it would have; a signal that
// the program was started to ignore stays ignored.

namespace zorvex::ui {

// Installs the handlers once; later calls do nothing.
void RemoveUnfinishedFilesAtEnd();

}  // namespace zorvex::ui
