#pragma once

#include <cstdint>
#include <string_view>

namespace zorvex {

// The number of plies of a stored game, read from its last move number alone
// (counted backwards from the end of the text; the moves are not looked at).
// A game whose last words carry no move number gives 0 or -1. For a game set
// up from a FEN the plies are counted from its first move number, and the
// start position of one that begins with Black's move counts as one (the
// cells of its grid row); one without moves gives 0.
std::int16_t GameLength(std::string_view gameText);

}  // namespace zorvex
