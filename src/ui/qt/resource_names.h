#pragma once
// Resources (icons, dialog templates) are found by name without regard to
// case: "ZorvexIcon" finds "ZORVEXICON".

#include <string_view>

#include <QString>

namespace zorvex::qt {

// The name as resources are filed: ASCII letters in upper case.
QString ResourceKey(std::string_view name);

}  // namespace zorvex::qt
