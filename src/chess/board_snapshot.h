#pragma once
// BoardSnapshot: the 192 board bytes exchanged between the replay, the colour
// signature and the position keys. Square (file f, rank r), both 1..8, holds
// its piece, colour and en-passant mark at 24*(r-1) + 3*(f-1) + 0, 1, 2:
// rank-major from a1, b1, ..., h1 up to h8. The order is binding: the colour
// signature and the position keys weight every byte by its place.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zorvex {

inline constexpr std::size_t kSnapshotBytes = 192;

struct BoardSnapshot {
  std::array<std::uint8_t, kSnapshotBytes> bytes{};

  static constexpr std::size_t Index(int file, int rank, int component) {
    const int index = 24 * (rank - 1) + 3 * (file - 1) + component;
    return static_cast<std::size_t>(index);
  }
  std::uint8_t Piece(int file, int rank) const { return bytes[Index(file, rank, 0)]; }
  std::uint8_t Colour(int file, int rank) const { return bytes[Index(file, rank, 1)]; }
  std::uint8_t EpMark(int file, int rank) const { return bytes[Index(file, rank, 2)]; }
};

static_assert(sizeof(BoardSnapshot) == kSnapshotBytes);

}  // namespace zorvex
