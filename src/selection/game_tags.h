#pragma once
// The tags of a stored game, as the selection reads them: the lines before
// move 1 that begin with "[", each holding one or more tags '[Name "value"]'.
// Values are handed over as they stand in the text, escapes included.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pgn/game_view.h"

namespace zorvex {

// Calls onTag(name, value) for every tag of the game, in text order.
template <class OnTag>
void ForEachTag(const GameView& game, OnTag&& onTag);

// Whether text contains the part, ASCII letters compared without regard to
// case (the part given in lower case) and every other byte exactly.
bool ContainsFolded(std::string_view text, std::string_view lowerPart);

// Whether the names are equal, ASCII letters without regard to case.
bool SameName(std::string_view a, std::string_view b);

namespace tags_detail {

// Reads the tag at `at` of a tag line, which holds a "[": its name runs to a
// blank or a quote, its value from the quote after the name to the last quote
// before the next '"]'. Moves `at` past the tag; false when no tag is there.
bool NextTag(std::string_view line, std::size_t& at, std::string_view& name,
             std::string_view& value);

}  // namespace tags_detail

template <class OnTag>
void ForEachTag(const GameView& game, OnTag&& onTag) {
  const std::size_t end = static_cast<std::size_t>(std::max<std::int32_t>(game.moveOneOffset, 0));
  const std::string_view section = game.text.substr(0, std::min(end, game.text.size()));
  for (std::size_t start = 0; start < section.size();) {
    std::size_t stop = section.find('\r', start);
    if (stop == std::string_view::npos) stop = section.size();
    const std::string_view line = section.substr(start, stop - start);
    if (!line.empty() && line.front() == '[') {
      std::string_view name, value;
      for (std::size_t at = 0; tags_detail::NextTag(line, at, name, value);) onTag(name, value);
    }
    start = stop + 1;
  }
}

}  // namespace zorvex
