#pragma once
// Finding where the moves of a stored game begin, by a textual test of the
// characters after a "1" (the moves themselves are not read here).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zorvex {

// The 0-based offset of the "1" that begins move 1 in a game text of the
// stored form, or -1: the first "1" followed by a blank or "." for which
// LooksLikeFirstMove holds.
std::int16_t FindMoveOne(std::string_view text);
// The same for a text of any length.
std::ptrdiff_t FindMoveOneOffset(std::string_view text);

// Whether the "1" at p begins a first move such as '1.e4', '1 e4', '1.Nf3',
// '1.e2e4', '1.e2-e4', '1.g1f3' or '1.g1-f3'. Pawn and knight moves written
// in short form must stand at the start of the text or after a tab, LF, CR or
// blank, so the "1" of '31.' or '21.Nf3' does not begin move 1; the knight
// moves written from g1 or b1 need no such boundary. Positions past the end
// of the text match no character.
bool LooksLikeFirstMove(std::string_view text, std::size_t p);

}  // namespace zorvex
