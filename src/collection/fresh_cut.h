#pragma once
// Where the text of a file may be cut so that the reading of games starts
// afresh after the cut: right after the line end of a line that ends a game.
// Every line the reader reads ends the game being read there, whatever came
// before it (a game's text that grew too long is given up at the line that
// makes it too long, and the reading goes on at the next line).

#include <cstddef>
#include <string_view>

namespace zorvex {

// The last such place in `text`, which starts at the start of a line and is
// read as a file on disk is (line ends CR, CR LF or a lone LF; a line's
// first kLineCapacity characters count). Only the lines whose line end lies
// at `from` or after are looked at; a CR that ends the text, whose LF may
// follow, ends no line yet. npos when there is none.
std::size_t LastFreshCut(std::string_view text, std::size_t from, std::string_view allTokens);

}  // namespace zorvex
