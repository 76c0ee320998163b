#pragma once
// A 64-bit fingerprint of a sequence of positions: every byte of every
// snapshot, in order, and their count. Two games with the same sequence of
// replayed positions have the same fingerprint; two different sequences
// share one only by chance, however much the positions have in common: each
// 8 snapshot bytes go through a multiply-and-rotate round that leaves no two
// states alike, and the end mixes the count in and spreads every bit of the
// state over the whole value. Not meant to withstand texts made to collide.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "chess/board_snapshot.h"

namespace zorvex {

class PositionsFingerprint {
 public:
  void Add(const BoardSnapshot& board) {
    for (std::size_t at = 0; at < kSnapshotBytes; at += sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, board.bytes.data() + at, sizeof word);
      state_ = std::rotl(state_ + word * kPrime2, 31) * kPrime1;
    }
    ++count_;
  }

  std::uint64_t Value() const {
    std::uint64_t h = state_ ^ (count_ * kPrime3);
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
  }

 private:
  static constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
  static constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
  static constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;

  std::uint64_t state_ = kPrime3;
  std::uint64_t count_ = 0;
};

static_assert(kSnapshotBytes % sizeof(std::uint64_t) == 0);

}  // namespace zorvex
