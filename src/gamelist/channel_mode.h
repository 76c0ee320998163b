#pragma once
// How the colour filters shape the sort. With exactly one channel left, that
// channel is compared first; in every other case (none, one or all three
// dropped) colours compare as stored, blue first.

#include <cstdint>

#include "colours/position_colour.h"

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
// Inline: the sort evaluates it for every differing ply it compares.
inline std::uint32_t OrderKey(PositionColour colour, const ChannelMode& mode) {
  if (!mode.singleChannel) return colour;
  const std::uint32_t red = colour & 0xFF;
  const std::uint32_t green = colour >> 8 & 0xFF;
  const std::uint32_t blue = colour >> 16 & 0xFF;
  switch (mode.keptChannel) {
    case kBlueChannel:
      return blue << 16 | red << 8 | green;
    case kGreenChannel:
      return green << 16 | blue << 8 | red;
    case kRedChannel:
      return red << 16 | green << 8 | blue;
    default:
      return colour;
  }
}

}  // namespace zorvex
