#include "colours/position_colour.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "snapshot_builder.h"

namespace zorvex {
namespace {

using testing::SnapshotOf;

std::uint32_t Blue(PositionColour c) { return c >> 16 & 0xFF; }
std::uint32_t Red(PositionColour c) { return c & 0xFF; }

TEST(ColourOfPosition, KnownPositions) {
  struct Case {
    const char* name;
    std::string_view placement;
    PositionColour colour;
  } cases[] = {
      // whiteAdvance 50 against 48, fingerprint 2677.
      {"after 1.e4", testing::kAfterE4, 0x007F8B08},
      // Both sides advanced alike: no imbalance.
      {"after 1.e4 e5", testing::kAfterE4E5, 0x007F9100},
      {"initial placement", testing::kInitialPlacement, 0x007F8F00},
      // No material: the blue curve wraps to 127.
      {"kings on e1 and e8", testing::kKingsOnly, 0x007FAB00},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColourOfPosition(SnapshotOf(c.placement)), c.colour) << c.name;
  }
}

// Kings on e1 and e8 plus White queens and pawns (from a1 on) worth `total`.
BoardSnapshot BoardWithMaterial(int total) {
  BoardSnapshot s = SnapshotOf(testing::kKingsOnly);
  int left = total;
  for (int rank = 2; rank <= 7 && left > 0; ++rank) {
    for (int file = 1; file <= 8 && left > 0; ++file) {
      const std::uint8_t kind = left >= 10 ? 5 : 1;
      s.bytes[BoardSnapshot::Index(file, rank, 0)] = kind;
      s.bytes[BoardSnapshot::Index(file, rank, 1)] = 1;
      left -= kind == 5 ? 10 : 1;
    }
  }
  EXPECT_EQ(left, 0) << "board too small for material " << total;
  return s;
}

TEST(ColourOfPosition, BlueFollowsTheMaterialCurve) {
  struct Case {
    int material;
    std::uint32_t blue;
  } cases[] = {
      // Up to 16 the rounded value is -1, whose low byte is 255.
      {0, 127},
      {16, 127},
      {17, 0},
      {20, 0},
      {30, 2},
      {40, 7},
      {60, 40},
      {70, 74},
      {80, 127},
      // Beyond the initial material only the low byte counts.
      {81, 6},
      {90, 76},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Blue(ColourOfPosition(BoardWithMaterial(c.material))), c.blue)
        << "material " << c.material;
  }
}

TEST(ColourOfPosition, RedMeasuresTheImbalanceEitherWay) {
  // A queen missing from d8 or d1: material 10 and advancement 10 apart,
  // 8 x 10 + 4 x 10.
  EXPECT_EQ(Red(ColourOfPosition(SnapshotOf("rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"))), 120u);
  EXPECT_EQ(Red(ColourOfPosition(SnapshotOf("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNB1KBNR"))), 120u);
  // Four queens against a bare king: 8 x 40 + 4 x 40 saturates.
  EXPECT_EQ(Red(ColourOfPosition(SnapshotOf("4k3/8/8/8/8/8/8/QQQQK3"))), 255u);
  // Material level, advancement apart: a White pawn on e7 and a Black pawn
  // on e6 (advance 7 against 3).
  EXPECT_EQ(Red(ColourOfPosition(SnapshotOf("4k3/4P3/4p3/8/8/8/8/4K3"))), 16u);
}

TEST(ColourOfPosition, EnPassantMarkIsNotPartOfTheColour) {
  BoardSnapshot s = SnapshotOf(testing::kAfterE4);
  s.bytes[BoardSnapshot::Index(5, 3, 2)] = 1;
  EXPECT_EQ(ColourOfPosition(s), 0x007F8B08u);
}

// The colour computed step by step, square by square, for comparison.
PositionColour ReferenceColour(const BoardSnapshot& s) {
  static constexpr int kWeight[] = {0, 1, 3, 3, 5, 10};
  int whiteMaterial = 0, blackMaterial = 0, whiteAdvance = 0, blackAdvance = 0;
  std::uint16_t fingerprint = 0;
  for (int r = 1; r <= 8; ++r) {
    for (int f = 1; f <= 8; ++f) {
      const int k = s.Piece(f, r), c = s.Colour(f, r);
      fingerprint = static_cast<std::uint16_t>(fingerprint + (k + c) * (r + 2 * f + 8));
      if (c == 0) continue;
      const int w = k <= 5 ? kWeight[k] : 0;
      if (c == 1) {
        whiteMaterial += w;
        whiteAdvance += w * r;
      } else {
        blackMaterial += w;
        blackAdvance += w * (9 - r);
      }
    }
  }
  const double x = whiteMaterial + blackMaterial;
  const auto n = static_cast<std::int64_t>(std::llround(x * x * x * x / 160000.0 - 1.0));
  const std::uint32_t blue = static_cast<std::uint8_t>(n) >> 1;
  const std::uint32_t green = static_cast<std::uint8_t>(-fingerprint);
  int z = 4 * std::abs(static_cast<std::int16_t>(whiteAdvance - blackAdvance)) +
          8 * std::abs(static_cast<std::int16_t>(whiteMaterial - blackMaterial));
  if (z > 255) z = 255;
  return blue << 16 | green << 8 | static_cast<std::uint32_t>(z);
}

TEST(ColourOfPosition, AgreesWithTheStepByStepTallyOnAnyBoard) {
  std::mt19937 random(2026);
  for (int trial = 0; trial < 3000; ++trial) {
    BoardSnapshot s;
    // Mostly the kinds and colours of play, sometimes any byte at all.
    const bool anyByte = trial % 10 == 0;
    for (int square = 0; square < 64; ++square) {
      if (random() % 3 == 0) continue;
      s.bytes[static_cast<std::size_t>(3 * square)] =
          static_cast<std::uint8_t>(anyByte ? random() % 256 : random() % 7);
      s.bytes[static_cast<std::size_t>(3 * square + 1)] =
          static_cast<std::uint8_t>(anyByte ? random() % 256 : 1 + random() % 2);
    }
    ASSERT_EQ(ColourOfPosition(s), ReferenceColour(s)) << "trial " << trial;
  }
}

TEST(ComputePositionColours, FillsOneColourPerSnapshot) {
  const std::array<BoardSnapshot, 3> snapshots = {SnapshotOf(testing::kAfterE4),
                                                  SnapshotOf(testing::kAfterE4E5),
                                                  SnapshotOf(testing::kKingsOnly)};
  std::array<PositionColour, 4> colours;
  colours.fill(0xDEADBEEF);
  ComputePositionColours(2, snapshots.data(), colours.data());
  EXPECT_EQ(colours[0], 0x007F8B08u);
  EXPECT_EQ(colours[1], 0x007F9100u);
  EXPECT_EQ(colours[2], 0xDEADBEEFu);
}

TEST(ComputePositionColours, CountBelowOneWritesNothing) {
  const BoardSnapshot snapshot = SnapshotOf(testing::kAfterE4);
  for (const std::int16_t count : {std::int16_t{0}, std::int16_t{-1}}) {
    PositionColour colour = 0xDEADBEEF;
    ComputePositionColours(count, &snapshot, &colour);
    EXPECT_EQ(colour, 0xDEADBEEFu) << "count " << count;
  }
}

}  // namespace
}  // namespace zorvex
