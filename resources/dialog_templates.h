#pragma once
// The dialog templates the program carries as resources: "SORT_DLG" (the Sort
// Settings dialog), "ABOUTBOX" and the report dialog's kReportDialogName (one
// message of up to 255 characters in the static text kReportTextItem, and an
// OK button). Positions and sizes are in dialog units.

#include <cstdint>
#include <string_view>

#include "resources/dialog_template.h"

namespace zorvex::resources {

inline constexpr const char* kSortDialogName = "SORT_DLG";
inline constexpr const char* kAboutBoxName = "ABOUTBOX";

// Controls of the Sort Settings dialog.
namespace sort_dialog {
inline constexpr std::int16_t kFrom = 101;
inline constexpr std::int16_t kTo = 102;
inline constexpr std::int16_t kStepDown = 103;
inline constexpr std::int16_t kStepUp = 104;
inline constexpr std::int16_t kSortOnOpen = 105;
inline constexpr std::int16_t kSortBack = 106;
inline constexpr int kRangeTextMax = 4;
}  // namespace sort_dialog

// The template filed under this name, compared without regard to case;
// nullptr when there is none.
const DialogTemplate* FindDialogTemplate(std::string_view name);

}  // namespace zorvex::resources
