#pragma once
// Edits of move tokens. Positions are 1-based, as people count characters in a
// token; every edit keeps the token at 8 characters or fewer, dropping what is
// pushed beyond the eighth.

#include <cstddef>
#include <string>
#include <string_view>

#include "chess/square_text.h"

namespace zorvex {

// The token cut to its first 8 characters.
std::string CutToken(std::string_view token);

// Character at 1-based position p, or '\0' beyond the end.
char CharAt(std::string_view s, std::size_t p);

// Inserts text so that it begins at position p (p = length + 1 appends); a p
// beyond that appends too.
void InsertAt(std::string& s, std::size_t p, std::string_view text);

// Deletes the character at position p, if there is one.
void DeleteAt(std::string& s, std::size_t p);

// Deletes the first occurrence of text; false when there is none.
bool DeleteFirst(std::string& s, std::string_view text);

// Deletes the en-passant suffix: the first "e.p." or, when there is none, the
// first "ep". False when there is neither.
bool DeleteEnPassantMark(std::string& s);

// Whether a square (a letter "a".."h" and a digit "1".."8") begins at p.
bool SquareAt(std::string_view s, std::size_t p);

}  // namespace zorvex
