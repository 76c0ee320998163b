#pragma once
// The files a program writes through a new one beside the target go also
// when the process ends early: by the signals with which a session, a
// terminal or a user ends a program (SIGTERM, SIGHUP, SIGINT), or by a call
// of exit. The signal then ends the process as it would have; a signal that
// the program was started to ignore stays ignored.

namespace zorvex::ui {

// Installs the handlers once; later calls do nothing.
void RemoveUnfinishedFilesAtEnd();

// A step that such a signal takes first, before the files go: one that only
// calls what a signal handler may (write, say). A later call replaces it.
using SignalStep = void (*)() noexcept;
void AtEndingSignal(SignalStep step);

}  // namespace zorvex::ui
