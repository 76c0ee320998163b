#pragma once
// Taking out of a game's move text what the replay cannot read: comments,
// variations, numeric annotation glyphs, and the move numbers of the form
// '12...' with which a text resumes Black's move after them.

#include <string>
#include <string_view>

namespace zorvex {

// The move text without
//   - comments in braces (they do not nest, and may span lines),
//   - comments from ";" to the end of the line,
//   - variations in parentheses, nested ones too, with any comments inside,
//   - numeric annotation glyphs: "$" and the digits after it,
//   - the glyphs "!", "?", "!!", "??", "!?" and "?!" standing apart from
//     their move (joined to it they are the move reader's),
//   - Black's move numbers: digits followed by "..." (or the ".." some files
//     write) at the start of a word; the dots go with them, so '12...Nf6'
//     keeps 'Nf6'.
// Every removed stretch leaves a blank and every CR stays, so no two words
// are joined and the lines keep their places; blanks are not normalised. A
// comment or variation still open at the end of the text runs to its end. A
// "}" or ")" that closes nothing is left where it stands.
std::string StripAnnotations(std::string_view moveText);

}  // namespace zorvex
