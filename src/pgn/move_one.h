#pragma once
// Finding where the moves of a stored game begin, by a textual test of the
// characters after a "1" (the moves themselves are not read here).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zorvex {

// The 0-based offset of the "1" that begins move 1 in a game text of the
// stored form, or -1: the first "1" followed by a blank or "." for which
// LooksLikeFirstMove holds. The tag lines are never looked into, so moves
// written in a tag's value ('[Opening "... 1.d4 Nf6 ..."]') are not taken
// for the game's own.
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

// The most lines one tag runs over when it is broken.
inline constexpr int kTagLinesMax = 4;

// The position just after the closing "]" of the one tag whose "[" stands at
// p, as TagLineEnd finds it, or 0 when the tag does not close.
std::size_t TagEnd(std::string_view text, std::size_t p);

// The end of the tag line whose "[" stands at p: the position just after its
// closing "]", the first one outside the double quotes of its value (a
// backslash in the value escapes a quote), and after the blank and further
// tags that follow it on the same line. A tag broken over lines goes on to
// the next line while its value has not closed, unless that line begins with
// "[" itself, over kTagLinesMax lines at most; a tag that does not close so
// ends at the end of its own line (the position of its CR, or the end of the
// text).
std::size_t TagLineEnd(std::string_view text, std::size_t p);

}  // namespace zorvex
