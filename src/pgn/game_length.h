#pragma once

#include <cstdint>
#include <string_view>

namespace zorvex {

// The number of plies of a stored game, read from its last move number alone
// (counted backwards from the end of the text; the moves are not looked at).
// A game whose last words carry no move number gives 0 or -1.
std::int16_t GameLength(std::string_view gameText);

}  // namespace zorvex
