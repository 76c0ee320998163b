#pragma once
// How move texts write squares: a file letter "a".."h" and a rank digit
// "1".."8".

#include "chess/chess_types.h"

namespace zorvex {

constexpr bool IsFileLetter(char c) { return c >= 'a' && c <= 'h'; }
constexpr bool IsRankDigit(char c) { return c >= '1' && c <= '8'; }

// The origin hint that tells the candidate from the other piece that could
// make the same move: its file letter when the two stand on different files,
// otherwise its rank digit.
constexpr char OriginHint(const Square& candidate, const Square& other) {
  return candidate.file != other.file ? static_cast<char>('a' - 1 + candidate.file)
                                      : static_cast<char>('0' + candidate.rank);
}

}  // namespace zorvex
