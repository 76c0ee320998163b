#pragma once
// A game of a collection as the program keeps it: its stored text and where
// its moves and its result lie in it. Every reader of games takes this one
// form; whoever keeps a game keeps its text and hands out views of it.
//
// A stored text has a fixed form that its readers rely on: blank-normalised
// non-empty lines joined by a single CR (no CR after the last line), no " ."
// and no ". ", ending with the result token, at most the reading's text limit
// (MaxGameText for the games the program stores).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pgn/result_tokens.h"

namespace zorvex {

// The longest game text the program stores.
inline constexpr std::size_t MaxGameText = 9000;

// The moves of a game text: moveTextLength characters from moveOneOffset.
inline std::string_view MovesOf(std::string_view text, std::int32_t moveOneOffset,
                                std::int32_t moveTextLength) {
  const auto length = moveTextLength > 0 ? static_cast<std::size_t>(moveTextLength) : 0;
  return text.substr(static_cast<std::size_t>(moveOneOffset), length);
}

struct GameView {
  std::string_view text;
  // Offset in text of the "1" that begins move 1, or of the move number that
  // begins the moves of a game set up from a FEN (game_start.h); of the
  // result token when such a game has no moves.
  std::int32_t moveOneOffset = 0;
  // Offset, counted from moveOneOffset, of the character just before the
  // result token: text.size() - moveOneOffset - token length - 1 (-1 for a
  // game without moves).
  std::int32_t moveTextLength = 0;
  // The code of the token that ended the game.
  ResultCode result = kNoResult;

  std::string_view MoveText() const { return MovesOf(text, moveOneOffset, moveTextLength); }
  // The same game in another copy of its text.
  GameView In(std::string_view copy) const { return {copy, moveOneOffset, moveTextLength, result}; }
};

}  // namespace zorvex
