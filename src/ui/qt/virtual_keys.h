#pragma once
// Keys as the window logic knows them: Windows virtual-key codes (Insert is
// 45), whatever the platform underneath reports.

namespace zorvex::qt {

// The virtual-key code of a Qt key; 0 for a key without one.
int VirtualKeyOf(int qtKey);

}  // namespace zorvex::qt
