#pragma once
// The short texts of the program's messages: at most 255 characters
// (kShortTextMax), with numbers zero-padded to a fixed width.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zorvex {

inline constexpr std::size_t kShortTextMax = 255;

// n right-aligned in width characters, blanks turned into zeros, a minus sign
// moved to the front; width asterisks when n does not fit.
std::string ZeroPad(std::int16_t n, std::int16_t width);

}  // namespace zorvex
