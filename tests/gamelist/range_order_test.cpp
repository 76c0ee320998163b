#include "gamelist/range_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "support/gamelist/list_builder.h"

namespace zorvex {
namespace {

using testing::Colours;
using testing::GameLine;
using testing::Repeated;

EntryPositions View(const GameLine& game) {
  EntryPositions v;
  v.keptCount = static_cast<std::uint8_t>(game.colours.size());
  v.colours = game.colours.data();
  v.keys = game.keys.data();
  return v;
}

SortOrder From(int fromPly, ChannelMode mode = {}) {
  return SortOrder{static_cast<std::int16_t>(fromPly), mode};
}

// Both directions, so that a comparison that is not strict shows up.
void ExpectBefore(RowLess less, const GameLine& x, const GameLine& y, const SortOrder& order) {
  EXPECT_TRUE(less(View(x), View(y), order));
  EXPECT_FALSE(less(View(y), View(x), order));
}

void ExpectEqual(RowLess less, const GameLine& x, const GameLine& y, const SortOrder& order) {
  EXPECT_FALSE(less(View(x), View(y), order));
  EXPECT_FALSE(less(View(y), View(x), order));
}

TEST(ForwardLess, RangeBeyondBothGamesOrdersByLengthOnly) {
  ExpectEqual(ForwardLess, Repeated(30, 0x200), Repeated(30, 0x100), From(40));
  ExpectBefore(ForwardLess, Repeated(30, 0x900), Repeated(35, 0x100), From(40));
}

TEST(ForwardLess, ShorterGameOnTheSameLineComesFirst) {
  ExpectBefore(ForwardLess, Repeated(30, 0x7F8B08), Repeated(50, 0x7F8B08), From(1));
}

TEST(ForwardLess, FirstDifferenceFromTheRangeStartDecides) {
  ExpectBefore(ForwardLess, Colours({5, 1, 9}), Colours({5, 2, 0}), From(1));
  // Plies before fromPly are not looked at.
  ExpectBefore(ForwardLess, Colours({9, 1}), Colours({1, 2}), From(2));
  // A difference decides even when the other game is shorter.
  ExpectBefore(ForwardLess, Colours({5, 1, 0, 0}), Colours({5, 2}), From(1));
}

TEST(ForwardLess, KeyDecidesBetweenEqualColoursBeforeTheNextPly) {
  GameLine x = Colours({7, 9});
  GameLine y = Colours({7, 6});
  x.keys = {1, 0};
  y.keys = {2, 0};
  ExpectBefore(ForwardLess, x, y, From(1));
  // The colour at a ply outranks its key.
  GameLine lowColour = Colours({1});
  GameLine highColour = Colours({2});
  lowColour.keys = {900};
  highColour.keys = {0};
  ExpectBefore(ForwardLess, lowColour, highColour, From(1));
}

TEST(ForwardLess, ChannelModeRearrangesTheColour) {
  const GameLine redHigh = Colours({0x00102030});
  const GameLine greenHigh = Colours({0x00103020});
  ExpectBefore(ForwardLess, redHigh, greenHigh, From(1));
  // Green and red dropped: blue, then red, then green.
  ExpectBefore(ForwardLess, greenHigh, redHigh,
               From(1, ComputeChannelMode(false, false, true, true)));
  // Blue alone dropped stays normal: blue still decides first.
  const GameLine lowBlue = Colours({0x0001FF00});
  const GameLine highBlue = Colours({0x00020000});
  ExpectBefore(ForwardLess, lowBlue, highBlue,
               From(1, ComputeChannelMode(false, true, false, false)));
}

TEST(BackwardLess, GameNotReachingTheRangeStartComesFirst) {
  ExpectBefore(BackwardLess, Repeated(15, 0xFFFFFF), Repeated(20, 0x000001), From(20));
  ExpectBefore(BackwardLess, Repeated(15, 0xFFFFFF), Repeated(56, 0x000001), From(20));
  // Two short games: the one that ends first comes first.
  ExpectBefore(BackwardLess, Repeated(15, 0xFFFFFF), Repeated(18, 0x000001), From(20));
}

TEST(BackwardLess, WalksBackFromTheRangeStart) {
  std::vector<PositionColour> base(25, 0x7F0000);
  std::vector<PositionColour> lower = base;
  std::vector<PositionColour> higher = base;
  lower[18] = 1;  // ply 19
  higher[18] = 2;
  higher[4] = 0;  // ply 5, behind the decision at ply 19
  ExpectBefore(BackwardLess, Colours(lower), Colours(higher), From(20));
  // Differences beyond fromPly play no part.
  std::vector<PositionColour> later = base;
  later[22] = 1;  // ply 23
  ExpectEqual(BackwardLess, Colours(base), Colours(later), From(20));
  // The key breaks a tie of colours at a ply, as forward.
  GameLine x = Colours(base);
  GameLine y = Colours(base);
  y.keys[19] = -1;
  ExpectBefore(BackwardLess, y, x, From(20));
}

TEST(BackwardLess, GamesOfEqualLengthShorterThanTheRangeCompareFromTheirEnd) {
  std::vector<PositionColour> lower(15, 0x7F0000);
  std::vector<PositionColour> higher = lower;
  lower[9] = 1;  // ply 10
  ExpectBefore(BackwardLess, Colours(lower), Colours(higher), From(20));
}

TEST(BackwardLess, EqualGamesAreNotLess) {
  ExpectEqual(BackwardLess, Repeated(30, 0x10), Repeated(30, 0x10), From(20));
  // Equal up to fromPly: a longer game is no different.
  ExpectEqual(BackwardLess, Repeated(25, 0x10), Repeated(40, 0x10), From(20));
}

// The comparisons once more, step by step as the sort is defined, over every
// channel mode and range start, against small games that differ in few ways.
bool ReferenceLessAtPly(const GameLine& x, const GameLine& y, int ply, const ChannelMode& mode,
                        bool& decided) {
  const std::size_t at = static_cast<std::size_t>(ply - 1);
  const std::uint32_t kx = OrderKey(x.colours[at], mode);
  const std::uint32_t ky = OrderKey(y.colours[at], mode);
  decided = true;
  if (kx < ky) return true;
  if (kx > ky) return false;
  if (x.keys[at] < y.keys[at]) return true;
  if (x.keys[at] > y.keys[at]) return false;
  decided = false;
  return false;
}

bool ReferenceForward(const GameLine& x, const GameLine& y, int fromPly, const ChannelMode& mode) {
  const int n = static_cast<int>(std::min(x.colours.size(), y.colours.size()));
  for (int j = fromPly; j <= n; ++j) {
    bool decided = false;
    const bool less = ReferenceLessAtPly(x, y, j, mode, decided);
    if (decided) return less;
  }
  return x.colours.size() < y.colours.size();
}

bool ReferenceBackward(const GameLine& x, const GameLine& y, int fromPly, const ChannelMode& mode) {
  const int nx = static_cast<int>(x.colours.size());
  const int ny = static_cast<int>(y.colours.size());
  for (int j = fromPly; j >= 1; --j) {
    if (nx >= j && ny >= j) {
      bool decided = false;
      const bool less = ReferenceLessAtPly(x, y, j, mode, decided);
      if (decided) return less;
    } else if (nx < j && ny >= j) {
      return true;
    } else if (nx >= j && ny < j) {
      return false;
    }
  }
  return false;
}

std::uint32_t Next(std::uint32_t& seed, std::uint32_t range) {
  seed = seed * 1103515245u + 12345u;
  return (seed >> 16) % range;
}

// Channel bytes chosen so that every mode orders some of them differently.
constexpr PositionColour kSomeColours[] = {0x00102030, 0x00103020, 0x00201030, 0x00302010};

void SetRandomPly(GameLine& line, std::size_t at, std::uint32_t& seed) {
  line.colours[at] = kSomeColours[Next(seed, 4)];
  line.keys[at] = static_cast<std::int32_t>(Next(seed, 2));
}

// A game of up to 11 plies, and a second one that repeats it but for its
// length and at most one ply, so that long equal runs are common.
std::pair<GameLine, GameLine> RandomPair(std::uint32_t& seed) {
  GameLine x = Colours(std::vector<PositionColour>(Next(seed, 12)));
  for (std::size_t at = 0; at < x.colours.size(); ++at) SetRandomPly(x, at, seed);
  GameLine y = x;
  const std::size_t length = Next(seed, 12);
  y.colours.resize(length);
  y.keys.resize(length);
  for (std::size_t at = x.colours.size(); at < length; ++at) SetRandomPly(y, at, seed);
  if (length > 0 && Next(seed, 3) != 0)
    SetRandomPly(y, Next(seed, static_cast<std::uint32_t>(length)), seed);
  return {x, y};
}

TEST(RangeOrder, AgreesWithTheStepByStepDefinition) {
  const ChannelMode modes[] = {
      {false, kNoChannel}, {true, kBlueChannel}, {true, kGreenChannel}, {true, kRedChannel}};
  std::uint32_t seed = 99;
  for (int pair = 0; pair < 600; ++pair) {
    const auto [x, y] = RandomPair(seed);
    for (const ChannelMode& mode : modes) {
      for (int fromPly = 1; fromPly <= 13; ++fromPly) {
        const SortOrder order = From(fromPly, mode);
        ASSERT_EQ(ForwardLess(View(x), View(y), order), ReferenceForward(x, y, fromPly, mode))
            << "pair " << pair << " from " << fromPly << " mode " << int{mode.keptChannel};
        ASSERT_EQ(BackwardLess(View(x), View(y), order), ReferenceBackward(x, y, fromPly, mode))
            << "pair " << pair << " from " << fromPly << " mode " << int{mode.keptChannel};
      }
    }
  }
}

}  // namespace
}  // namespace zorvex
