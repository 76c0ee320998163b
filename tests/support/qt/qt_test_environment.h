#pragma once
// The main() of every Qt test program, which links this library instead of
// GoogleTest's own: before the first test it starts the program's one
// QApplication, on Qt's offscreen platform unless QT_QPA_PLATFORM names
// another (xcb, to watch the tests), and ends it after the last. Every test
// starts with a configuration folder (XDG_CONFIG_HOME) of its own, new and
// empty, so that what the program remembers is never the user's, and no test
// sees what an earlier one stored; the folders go after the last test.

namespace zorvex::testing {

// Makes the test program run at this scale factor (such as "2") unless
// QT_SCALE_FACTOR names one. Qt takes its scale factor when the application
// starts, so this is called from the initialiser of a static, before main();
// the true it returns is there to initialise that static with.
bool RunTestsAtScaleFactor(const char* factor);

}  // namespace zorvex::testing
