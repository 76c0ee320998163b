#pragma once
// Moves written by their squares ('e2e4', 'e2-e4', "e1g1"), by the piece
// letter and both squares ('Ng1f3'), or as a pawn capture by its two files
// ("ed", 'exd', 'ed+'). They are rewritten into standard notation with the
// help of the board and played through TryToken, whose repairs finish the job.

#include <cstdint>
#include <string_view>

#include "chess/position.h"

namespace zorvex {

// True: the converted move has been made. False: the token has none of the
// forms, or the converted token cannot be made; the position is unchanged.
bool ConvertCoordinateMove(Position& pos, std::string_view token);

// The rank of the square on toFile that a pawn of the side to move on fromFile
// could capture: the first pair of ranks r1 (the pawn) and r2 (the target),
// both searched 2 to 7, that are one apart, where the target holds an enemy
// pawn (any enemy piece but the king with piecesToo) or an en-passant mark.
// The pawn's direction is not considered: the search order decides.
bool FindCaptureRank(const BoardSnapshot& board, Colour mover, bool piecesToo,
                     std::int16_t fromFile, std::int16_t toFile, std::int16_t& rank);

}  // namespace zorvex
