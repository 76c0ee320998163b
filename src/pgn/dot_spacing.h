#pragma once
// The blanks around dots in a collected game text: '1. e4 e5 2 . Nf3' is kept
// as '1.e4 e5 2.Nf3', and tag values are changed the same way.

#include <cstddef>

namespace zorvex {

// Removes, in one pass, every blank whose nearest character other than a
// blank, on either side, is a ".". The result is the text that replacing
// every " ." by "." until none is left, and then every ". " by "." until none
// is left, would give. Works in place on text[0..length), writes a
// terminating zero and returns the new length.
std::size_t CloseUpDots(char* text, std::size_t length);

}  // namespace zorvex
