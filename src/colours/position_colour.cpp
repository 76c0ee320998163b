#include "colours/position_colour.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "chess/chess_types.h"

namespace zorvex {

namespace {

// Material weight by piece kind: pawn 1, knight 3, bishop 3, rook 5,
// queen 10; the king and any other kind weigh nothing.
constexpr std::array<std::uint8_t, 256> kMaterialWeights = [] {
  std::array<std::uint8_t, 256> weights{};
  weights[1] = 1;
  weights[2] = 3;
  weights[3] = 3;
  weights[4] = 5;
  weights[5] = 10;
  return weights;
}();

struct Tally {
  int whiteMaterial = 0;
  int blackMaterial = 0;
  int whiteAdvance = 0;
  int blackAdvance = 0;
  std::uint16_t fingerprint = 0;
};

// One pass over the 64 squares, a1 to h8. Most squares are empty and add
// nothing, so they cost a single test.
Tally TallySquares(const BoardSnapshot& s) {
  Tally t;
  unsigned fingerprint = 0;
  const std::uint8_t* square = s.bytes.data();
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file, square += 3) {
      const std::uint8_t kind = square[0];
      const std::uint8_t colour = square[1];
      if ((kind | colour) == 0) continue;
      fingerprint += static_cast<unsigned>((kind + colour) * (rank + 2 * file + 8));
      if (colour == 0) continue;
      const int weight = kMaterialWeights[kind];
      if (colour == kWhite) {
        t.whiteMaterial += weight;
        t.whiteAdvance += weight * rank;
      } else {
        t.blackMaterial += weight;
        t.blackAdvance += weight * (9 - rank);
      }
    }
  }
  t.fingerprint = static_cast<std::uint16_t>(fingerprint);
  return t;
}

// The fast tally: every square's contribution for each piece kind 0..7 and
// colour byte 0..3 as one packed sum, so a position costs one table look-up
// per square and no branches. Lanes, low bit first: white advance (13 bits,
// at most 8 x 640), black advance (13), white material (10 bits, at most
// 640), black material (10), and at the top the 16-bit fingerprint, whose
// carries fall off the end exactly as its modulo 65536 asks.
constexpr int kBlackAdvanceShift = 13;
constexpr int kWhiteMaterialShift = 26;
constexpr int kBlackMaterialShift = 36;
constexpr int kFingerprintShift = 48;
constexpr std::uint64_t kLaneMask13 = (1u << 13) - 1;
constexpr std::uint64_t kLaneMask10 = (1u << 10) - 1;

using PackedSquare = std::array<std::array<std::uint64_t, 4>, 8>;

constexpr std::array<PackedSquare, 64> kPackedContributions = [] {
  std::array<PackedSquare, 64> t{};
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) {
      PackedSquare& square = t[static_cast<std::size_t>((rank - 1) * 8 + file - 1)];
      for (std::uint64_t kind = 0; kind < 8; ++kind) {
        for (std::uint64_t colour = 0; colour < 4; ++colour) {
          const std::uint64_t weight = kMaterialWeights[kind];
          std::uint64_t packed = ((kind + colour) * static_cast<std::uint64_t>(rank + 2 * file + 8))
                                 << kFingerprintShift;
          if (colour == kWhite) {
            packed += weight * static_cast<std::uint64_t>(rank) + (weight << kWhiteMaterialShift);
          } else if (colour != 0) {
            packed += (weight * static_cast<std::uint64_t>(9 - rank) << kBlackAdvanceShift) +
                      (weight << kBlackMaterialShift);
          }
          square[kind][colour] = packed;
        }
      }
    }
  }
  return t;
}();

Tally Unpacked(PackedTally sum) {
  Tally t;
  t.whiteAdvance = static_cast<int>(sum & kLaneMask13);
  t.blackAdvance = static_cast<int>(sum >> kBlackAdvanceShift & kLaneMask13);
  t.whiteMaterial = static_cast<int>(sum >> kWhiteMaterialShift & kLaneMask10);
  t.blackMaterial = static_cast<int>(sum >> kBlackMaterialShift & kLaneMask10);
  t.fingerprint = static_cast<std::uint16_t>(sum >> kFingerprintShift);
  return t;
}

// False when a square holds a kind above 7 or a colour byte above 3, which
// the packed table does not cover.
bool TallyPacked(const BoardSnapshot& s, Tally& t) {
  PackedTally sum = 0;
  if (!PackedTallyOf(s, sum)) return false;
  t = Unpacked(sum);
  return true;
}

// X^4 / 160000 - 1 rounded; its low byte halved. The byte wraps both below 0
// (near-empty boards) and above 255 (material beyond the initial 80).
std::uint32_t ComputeBlue(int material) {
  const double x = material;
  const double v = x * x * x * x / 160000.0 - 1.0;
  const auto n = static_cast<std::int64_t>(std::llround(v));
  return static_cast<std::uint8_t>(n) >> 1;
}

// 64 squares of at most 10 each: every material sum has its entry.
constexpr int kMaxMaterial = 64 * 10;

// Made before main runs, so that a look-up needs no test of whether it is
// made yet.
const std::array<std::uint8_t, kMaxMaterial + 1> kBlues = [] {
  std::array<std::uint8_t, kMaxMaterial + 1> blues{};
  for (int x = 0; x <= kMaxMaterial; ++x) blues[x] = static_cast<std::uint8_t>(ComputeBlue(x));
  return blues;
}();

std::uint32_t BlueOf(int material) { return kBlues[static_cast<std::size_t>(material)]; }

std::uint32_t GreenOf(std::uint16_t fingerprint) { return static_cast<std::uint8_t>(-fingerprint); }

std::uint32_t RedOf(const Tally& t) {
  const int advance = static_cast<std::int16_t>(t.whiteAdvance - t.blackAdvance);
  const int material = static_cast<std::int16_t>(t.whiteMaterial - t.blackMaterial);
  const int z = 4 * std::abs(advance) + 8 * std::abs(material);
  return static_cast<std::uint32_t>(z > 255 ? 255 : z);
}

PositionColour ColourOfTally(const Tally& t) {
  return BlueOf(t.whiteMaterial + t.blackMaterial) << 16 | GreenOf(t.fingerprint) << 8 | RedOf(t);
}

}  // namespace

bool PackedTallyOf(const BoardSnapshot& s, PackedTally& sum) {
  const std::array<PackedSquare, 64>& table = kPackedContributions;
  sum = 0;
  unsigned outside = 0;
  const std::uint8_t* square = s.bytes.data();
  for (std::size_t index = 0; index < 64; ++index, square += 3) {
    const unsigned kind = square[0];
    const unsigned colour = square[1];
    outside |= (kind >> 3) | (colour >> 2);
    sum += table[index][kind & 7][colour & 3];
  }
  return outside == 0;
}

const PackedTally* SquareTallies() { return &kPackedContributions[0][0][0]; }

PositionColour ColourOfPackedTally(PackedTally sum) { return ColourOfTally(Unpacked(sum)); }

PositionColour ColourOfPosition(const BoardSnapshot& snapshot) {
  Tally t;
  if (!TallyPacked(snapshot, t)) t = TallySquares(snapshot);
  return ColourOfTally(t);
}

void ComputePositionColours(std::int16_t count, const BoardSnapshot* snapshots,
                            PositionColour* colours) {
  for (std::int16_t i = 0; i < count; ++i) colours[i] = ColourOfPosition(snapshots[i]);
}

}  // namespace zorvex
