#include "gamelist/channel_mode.h"

namespace zorvex {

namespace {

std::uint32_t Pack(std::uint32_t high, std::uint32_t middle, std::uint32_t low) {
  return high << 16 | middle << 8 | low;
}

}  // namespace

ChannelMode ComputeChannelMode(bool fullColours, bool dropBlue, bool dropGreen, bool dropRed) {
  ChannelMode mode;
  if (fullColours) return mode;
  const bool dropped[] = {dropBlue, dropGreen, dropRed};
  int remaining = 0;
  for (std::uint8_t channel = kBlueChannel; channel <= kRedChannel; ++channel) {
    if (dropped[channel - 1]) continue;
    ++remaining;
    mode.keptChannel = channel;
  }
  if (remaining == 1) {
    mode.singleChannel = true;
  } else {
    mode.keptChannel = kNoChannel;
  }
  return mode;
}

std::uint32_t OrderKey(PositionColour colour, const ChannelMode& mode) {
  if (!mode.singleChannel) return colour;
  const std::uint32_t red = colour & 0xFF;
  const std::uint32_t green = colour >> 8 & 0xFF;
  const std::uint32_t blue = colour >> 16 & 0xFF;
  switch (mode.keptChannel) {
    case kBlueChannel:
      return Pack(blue, red, green);
    case kGreenChannel:
      return Pack(green, blue, red);
    case kRedChannel:
      return Pack(red, green, blue);
    default:
      return colour;
  }
}

}  // namespace zorvex
