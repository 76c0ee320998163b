#pragma once
// A file of the program's own and its folder that go also when the process
// is ended from outside, without a halt: by the signals with which a session,
// a terminal or a user ends a program (SIGTERM, SIGHUP, SIGINT), or by a
// call of exit (Qt's when its display connection breaks). The signal then
// ends the process as it would have; a signal that the program was started
// to ignore stays ignored.

#include <string>

namespace zorvex::qt {

// One file and its folder at a time; a second call replaces the first.
// Names too long for the system are not taken.
void RemoveAtKill(const std::string& file, const std::string& folder);
// From here on nothing is removed, and the signals are handled as before.
void KeepAtKill();

}  // namespace zorvex::qt
