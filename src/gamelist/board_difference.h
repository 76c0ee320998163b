#pragma once
// Which squares differ between two boards of 64 squares of three bytes each
// (a snapshot, or the position's own board): bit i of the answer for square
// index i (a1, b1, ..., h8).

#include <cstdint>
#include <span>

namespace zorvex {

std::uint64_t ChangedSquares(const std::uint8_t* now, const std::uint8_t* before);

// The same without the processor's vector instructions; the answer is the
// same, on any processor.
std::uint64_t ChangedSquaresPortable(const std::uint8_t* now, const std::uint8_t* before);

// Every way of ChangedSquares that this processor can run (the first is the
// one it uses); none when it has no vector instructions.
using BoardComparison = std::uint64_t (*)(const std::uint8_t* now, const std::uint8_t* before);
std::span<const BoardComparison> UsableBoardComparisons();

}  // namespace zorvex
