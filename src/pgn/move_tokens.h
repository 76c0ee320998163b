#pragma once
// Splitting a game's move text into one token per ply. Every blank-separated
// word that is not a move number is a move, and White and Black alternate
// strictly: comments, variations and annotation glyphs are not recognised and
// reach the move reader as tokens.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "chess/position.h"  // kMaxTokenLength

namespace zorvex {

inline constexpr std::size_t kGameTextBuffer = 9001;
// As many tokens as a stored text can hold: each takes a character and a
// blank.
inline constexpr std::size_t kMaxMoveTokens = kGameTextBuffer / 2;

struct MoveToken {
  std::array<char, kMaxTokenLength + 1> text{};
  std::uint8_t length = 0;
  std::string_view View() const { return {text.data(), length}; }
};

// Characters after the longest move text that the splitting may read (and
// leaves out): it looks at sixteen characters at a time.
inline constexpr std::size_t kSplitPadding = 16;

// The replay's work areas, created once per load and used for every game.
struct ReplayWorkArea {
  // The move text being split (at most kGameTextBuffer - 1 characters and a
  // zero), and the padding the splitting reads past it.
  std::array<char, kGameTextBuffer + kSplitPadding> workingCopy{};
  // Entry k is the token of ply k (odd k White's moves); entry 0 is unused.
  std::array<MoveToken, kMaxMoveTokens + 1> moveTokens{};
};

// Splits the move text of a stored game (the text from moveOneOffset to its
// end; moveTextLength is the offset of the blank before the result token) into
// work.moveTokens and returns the number of tokens, at most plyLimit (but one
// token is stored even when plyLimit is below 1) and never more than
// kMaxMoveTokens. With Black as the first side the text begins with Black's
// move number ('23...Kg7'): its dots go with it, and the first token is
// Black's move.
std::int16_t SplitMoveText(std::int16_t plyLimit, std::string_view gameText,
                           std::int32_t moveOneOffset, std::int32_t moveTextLength,
                           ReplayWorkArea& work, Colour firstSide = kWhite);

// Whether the word after the blank at position i of the working copy is a move
// number. `end` is the position of the blank before the result token.
bool MoveNumberFollows(const char* workingCopy, std::size_t i, std::size_t end);

}  // namespace zorvex
