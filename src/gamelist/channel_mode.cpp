/*
 * Turns the colour filters' switches into the mode that decides which channel the sort compares
 * first.
 */
#include "gamelist/channel_mode.h"

namespace zorvex {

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
    // With several left, keptChannel holds the last one kept, so clear it.
    mode.keptChannel = kNoChannel;
  }
  return mode;
}

}  // namespace zorvex
