#pragma once
// The position key: every snapshot byte weighted by its place, so that two
// positions with the same key and the same colour count as the same position.

#include <array>
#include <cstdint>

#include "chess/board_snapshot.h"

namespace zorvex {

inline constexpr std::size_t kKeyWeightCount = kSnapshotBytes;

// weights[k] for snapshot byte k = 1..192; element 0 is unused.
struct KeyWeights {
  std::array<std::int16_t, kKeyWeightCount + 1> weights{};
};

// weights[1] = 1, and weights[k] for k = 2..192 the k-th prime counting 2 as
// the first: 3, 5, 7, 11, ..., 1153, 1163.
void FillKeyWeights(KeyWeights& table);

// Sum over k of byte k (unsigned) times weights[k]; each product is taken as
// the 16-bit value it is stored in, the sum in 32 bits.
std::int32_t PositionKey(const KeyWeights& table, const BoardSnapshot& snapshot);

}  // namespace zorvex
