/*
 * Gives the program's name and its version, which the macro ZORVEX_VERSION must supply.
 */
#pragma once

#include <string_view>

namespace zorvex::cli {

inline constexpr std::string_view kProgramName = "zorvex-cli";
inline constexpr std::string_view kProgramVersion = ZORVEX_VERSION;

}  // namespace zorvex::cli
