#pragma once
// The dialog templates the program carries as resources, found by name.

#include <string_view>

#include "ui/windowing.h"

namespace zorvex::qt {

// Name of the report dialog's template ("FATALD"): one line of text in the
// control with identifier 2, and an OK button.
inline constexpr const char* kReportTemplateName = "FATALD";

// The template filed under this name (any case); nullptr when there is none.
const ui::DialogTemplate* FindDialogResource(std::string_view name);

}  // namespace zorvex::qt
