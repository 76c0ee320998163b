#pragma once
// Qt's own log messages stay off the program's standard error, which holds
// the program's messages only. Qt's fatal message at the start, when no
// window system can be reached, becomes one line of the program's.

namespace zorvex::qt {

// Before the application object is made. programName begins the line
// "<programName>: cannot open a display (is DISPLAY set?)", after which the
// process ends with 1; a fatal message later ends it as Qt would.
void KeepQtMessagesQuiet(const char* programName);
// Once the application object is made, a fatal message is Qt's again.
void DisplayOpened();

}  // namespace zorvex::qt
