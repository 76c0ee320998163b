#pragma once
// The contents of the Sort Settings dialog's fields, kept by the main window
// between two showings of the dialog.

#include <cstdint>
#include <string>

namespace zorvex::ui {

struct SortTransfer {
  std::string fromText = "1w";       // the From field, at most 4 characters
  std::string toText = "28b";        // the To field, at most 4 characters
  std::int16_t sortOnOpenCheck = 1;  // 1 checked, 0 clear
  std::int16_t sortBackCheck = 0;
};

}  // namespace zorvex::ui
