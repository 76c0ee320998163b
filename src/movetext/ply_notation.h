#pragma once
// Plies as people write them: a full-move number and the side to move. Ply 1
// is White's first move, ply 2 Black's reply. The sort range is written as a
// move number followed by "w" or "b" ("10w" is ply 19, "35b" is ply 70).

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvex {

// moveNumber = (ply + 1) div 2; side = 1 (White) for an odd ply, 2 (Black)
// for an even one.
void MoveNumberOfPly(std::int16_t ply, std::int16_t& moveNumber, std::uint8_t& side);

// Reads a range text: a "b" or "B" anywhere makes it Black's move, the digits
// (all others dropped) give the move number, capped at 250. An empty text, no
// digits, a number beyond 16 bits or below 1 all give ply 1.
std::int16_t TextToPly(std::string_view text);

// The move number (ply + 1) div 2 followed by "w" for an odd ply, "b" for an
// even one: 19 gives "10w".
std::string PlyToText(std::int16_t ply);

}  // namespace zorvex
