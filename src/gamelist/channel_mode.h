#pragma once
// How the colour filters shape the sort. With exactly one channel left, that
// channel is compared first; in every other case (none, one or all three
// dropped) colours compare as stored, blue first.

#include <cstdint>

#include "gamelist/position_colour.h"

namespace zorvex {

inline constexpr std::uint8_t kNoChannel = 0;
inline constexpr std::uint8_t kBlueChannel = 1;
inline constexpr std::uint8_t kGreenChannel = 2;
inline constexpr std::uint8_t kRedChannel = 3;

struct ChannelMode {
  bool singleChannel = false;
  std::uint8_t keptChannel = kNoChannel;  // set only in single-channel mode
};

ChannelMode ComputeChannelMode(bool fullColours, bool dropBlue, bool dropGreen, bool dropRed);

// The colour as the sort compares it, most significant byte first:
//   normal:        blue, green, red (the stored value)
//   blue remains:  blue, red, green
//   green remains: green, blue, red
//   red remains:   red, green, blue
std::uint32_t OrderKey(PositionColour colour, const ChannelMode& mode);

}  // namespace zorvex
