#pragma once

#include <string_view>

namespace zorvex::cli {

inline constexpr std::string_view kProgramName = "zorvex-cli";

}  // namespace zorvex::cli
