#include "colours/position_key.h"

namespace zorvex {

namespace {

// Trial division by every number from 2 up to the square root.
constexpr bool IsPrime(int candidate) {
  for (int divisor = 2; divisor * divisor <= candidate; ++divisor) {
    if (candidate % divisor == 0) return false;
  }
  return true;
}

// Made by the compiler: every run that keys positions starts with the table.
constexpr KeyWeights kKeyWeights = [] {
  KeyWeights table;
  table.weights[0] = 0;
  table.weights[1] = 1;
  std::size_t k = 2;
  for (int candidate = 3; k <= kKeyWeightCount; ++candidate) {
    if (IsPrime(candidate)) table.weights[k++] = static_cast<std::int16_t>(candidate);
  }
  return table;
}();

}  // namespace

void FillKeyWeights(KeyWeights& table) { table = kKeyWeights; }

std::int32_t PositionKey(const KeyWeights& table, const BoardSnapshot& snapshot) {
  std::int32_t key = 0;
  for (std::size_t k = 1; k <= kKeyWeightCount; ++k) {
    key += static_cast<std::int16_t>(snapshot.bytes[k - 1] * table.weights[k]);
  }
  return key;
}

}  // namespace zorvex
