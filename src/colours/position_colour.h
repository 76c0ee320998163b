#pragma once
// The colour of a position: one grid cell, and the first sort key of its ply.
//
// Laid out 0x00BBGGRR like an RGB colour reference:
//   red   (bits 0-7):   imbalance, 4 x advancement difference + 8 x material
//                       difference, saturating at 255;
//   green (bits 8-15):  low byte of the negated placement fingerprint;
//   blue  (bits 16-23): material left, 0..127, from a quartic curve whose low
//                       byte wraps once promotions push it past 80;
//   bits 24-31 are 0.
// Equal placements always give equal colours.

#include <cstdint>

#include "chess/board_snapshot.h"

namespace zorvex {

using PositionColour = std::uint32_t;

// Fills colours[0 .. count-1] from snapshots[0 .. count-1] (the positions
// after plies 1 .. count). A count below 1 writes nothing.
void ComputePositionColours(std::int16_t count, const BoardSnapshot* snapshots,
                            PositionColour* colours);

// The colour of one position.
PositionColour ColourOfPosition(const BoardSnapshot& snapshot);

// The sums behind a colour, packed into one number that is the sum of one
// part per square, so that a position can be followed square by square: a
// square that changes takes its old part out and puts its new part in.
using PackedTally = std::uint64_t;

// The parts of every square: element (index * 8 + kind) * 4 + colour is the
// part of square index 0..63 (a1, b1, ..., h8) with those kind and colour
// bytes. Only kinds below 8 and colour bytes below 4 have parts.
const PackedTally* SquareTallies();
inline bool TallyCovers(std::uint8_t kind, std::uint8_t colour) { return kind < 8 && colour < 4; }

// The whole tally of a snapshot; false when a square is not covered.
bool PackedTallyOf(const BoardSnapshot& snapshot, PackedTally& tally);

// The colour of the position a tally sums up: the same as ColourOfPosition.
PositionColour ColourOfPackedTally(PackedTally tally);

}  // namespace zorvex
