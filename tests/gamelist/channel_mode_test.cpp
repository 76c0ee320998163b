/*
 * Checks how the drop flags become a channel mode and how that mode rearranges a colour into a
 * sort key. The two steps are tested apart: the key test writes its modes by hand.
 */
#include "gamelist/channel_mode.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

// A channel is kept only when exactly two of the three are dropped and full colours are off.
TEST(ComputeChannelMode, OnlyOneRemainingChannelIsSingle) {
  struct Case {
    const char* name;
    bool full, dropBlue, dropGreen, dropRed;
    bool singleChannel;
    std::uint8_t keptChannel;
  } cases[] = {
      {"full colours", true, false, false, false, false, kNoChannel},
      // Full colours wins over stale drop flags.
      {"full colours with drops", true, true, true, false, false, kNoChannel},
      {"nothing dropped", false, false, false, false, false, kNoChannel},
      {"blue dropped", false, true, false, false, false, kNoChannel},
      {"red dropped", false, false, false, true, false, kNoChannel},
      {"green and red dropped", false, false, true, true, true, kBlueChannel},
      {"blue and red dropped", false, true, false, true, true, kGreenChannel},
      {"blue and green dropped", false, true, true, false, true, kRedChannel},
      {"all dropped", false, true, true, true, false, kNoChannel},
  };
  for (const Case& c : cases) {
    const ChannelMode mode = ComputeChannelMode(c.full, c.dropBlue, c.dropGreen, c.dropRed);
    EXPECT_EQ(mode.singleChannel, c.singleChannel) << c.name;
    EXPECT_EQ(mode.keptChannel, c.keptChannel) << c.name;
  }
}

// The other two channels stay in the key as lower bytes and decide between equal kept values.
// Their order depends on the kept one: red before green behind blue, blue before red behind green,
// green before blue behind red.
TEST(OrderKey, RemainingChannelBecomesMostSignificant) {
  // Blue 0x10, green 0x20, red 0x30.
  const PositionColour colour = 0x00102030;
  struct Case {
    ChannelMode mode;
    std::uint32_t key;
  } cases[] = {
      {{false, kNoChannel}, 0x00102030},
      {{true, kBlueChannel}, 0x00103020},
      {{true, kGreenChannel}, 0x00201030},
      {{true, kRedChannel}, 0x00302010},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OrderKey(colour, c.mode), c.key) << "kept channel " << int{c.mode.keptChannel};
  }
}

}  // namespace
}  // namespace zorvex
