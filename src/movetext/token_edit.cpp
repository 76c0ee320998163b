/*
 * Edits move tokens, mostly by 1-based position: a position outside the text reads as a zero
 * character, deletes nothing or appends, so callers can probe past the end without checking the
 * length.
 */
#include "movetext/token_edit.h"

#include "chess/position.h"

namespace zorvex {

std::string CutToken(std::string_view token) {
  return std::string(token.substr(0, kMaxTokenLength));
}

char CharAt(std::string_view s, std::size_t p) { return p >= 1 && p <= s.size() ? s[p - 1] : '\0'; }

void InsertAt(std::string& s, std::size_t p, std::string_view text) {
  // Testing p first keeps p - 1 from wrapping at zero; p = 0 appends, like a position past the
  // end.
  const std::size_t at = p >= 1 && p - 1 < s.size() ? p - 1 : s.size();
  s.insert(at, text);
  if (s.size() > kMaxTokenLength) s.resize(kMaxTokenLength);
}

void DeleteAt(std::string& s, std::size_t p) {
  if (p >= 1 && p <= s.size()) s.erase(p - 1, 1);
}

bool DeleteFirst(std::string& s, std::string_view text) {
  const std::size_t at = s.find(text);
  if (at == std::string::npos) return false;
  s.erase(at, text.size());
  return true;
}

bool DeleteEnPassantMark(std::string& s) { return DeleteFirst(s, "e.p.") || DeleteFirst(s, "ep"); }

bool SquareAt(std::string_view s, std::size_t p) {
  return IsFileLetter(CharAt(s, p)) && IsRankDigit(CharAt(s, p + 1));
}

}  // namespace zorvex
