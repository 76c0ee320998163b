/*
 * Turns a board into a colour number with blue in bits 16 to 23, green in 8 to 15 and red in 0 to
 * 7. One pass over the squares fills a tally, and each channel is computed from that alone: blue
 * from the total material, green from the fingerprint, red from the imbalance between the sides.
 * Nothing else enters, so equal boards get equal colours.
 */
#include "gamelist/position_colour.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace zorvex {

namespace {

constexpr std::uint8_t kWhite = 1;

// Material weight by piece kind: pawn 1, knight 3, bishop 3, rook 5,
// queen 10; the king and any unknown kind weigh nothing.
int MaterialWeight(std::uint8_t kind) {
  static constexpr int kWeights[] = {0, 1, 3, 3, 5, 10, 0};
  return kind < std::size(kWeights) ? kWeights[kind] : 0;
}

struct Tally {
  int whiteMaterial = 0;
  int blackMaterial = 0;
  int whiteAdvance = 0;
  int blackAdvance = 0;
  std::uint16_t fingerprint = 0;
};

Tally TallySquares(const BoardSnapshot& s) {
  Tally t;
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) {
      const std::uint8_t kind = s.Piece(file, rank);
      const std::uint8_t colour = s.Colour(file, rank);
      // Square weights repeat, so different boards can share a fingerprint: file 1 rank 3 and file
      // 2 rank 1 both weigh 13.
      t.fingerprint =
          static_cast<std::uint16_t>(t.fingerprint + (kind + colour) * (rank + 2 * file + 8));
      if (colour == 0) continue;
      const int weight = MaterialWeight(kind);
      if (colour == kWhite) {
        t.whiteMaterial += weight;
        t.whiteAdvance += weight * rank;
      } else {
        t.blackMaterial += weight;
        // Ranks are mirrored for Black: a pawn on rank 7 counts 2, like a white one on rank 2.
        t.blackAdvance += weight * (9 - rank);
      }
    }
  }
  return t;
}

// X^4 / 160000 - 1 rounded; its low byte halved. The byte wraps both below 0
// (near-empty boards) and above 255 (material beyond the initial 80).
std::uint32_t BlueOf(int material) {
  const double x = material;
  // Material 80 gives 256 - 1 = 255, halved to 127; material 20 gives 0.
  const double v = x * x * x * x / 160000.0 - 1.0;
  const auto n = static_cast<std::int64_t>(std::llround(v));
  return static_cast<std::uint8_t>(n) >> 1;
}

std::uint32_t GreenOf(std::uint16_t fingerprint) { return static_cast<std::uint8_t>(-fingerprint); }

std::uint32_t RedOf(const Tally& t) {
  const int advance = static_cast<std::int16_t>(t.whiteAdvance - t.blackAdvance);
  const int material = static_cast<std::int16_t>(t.whiteMaterial - t.blackMaterial);
  // Mirrored positions cancel to 0; from the initial position, a white pawn moved from rank 2 to 4
  // gives 4 * 2 = 8.
  const int z = 4 * std::abs(advance) + 8 * std::abs(material);
  return static_cast<std::uint32_t>(z > 255 ? 255 : z);
}

}  // namespace

PositionColour ColourOfPosition(const BoardSnapshot& snapshot) {
  const Tally t = TallySquares(snapshot);
  return BlueOf(t.whiteMaterial + t.blackMaterial) << 16 | GreenOf(t.fingerprint) << 8 | RedOf(t);
}

void ComputePositionColours(std::int16_t count, const BoardSnapshot* snapshots,
                            PositionColour* colours) {
  for (std::int16_t i = 0; i < count; ++i) colours[i] = ColourOfPosition(snapshots[i]);
}

}  // namespace zorvex
