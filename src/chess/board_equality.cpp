/*
 * Compares two boards byte for byte by XORing them block by block and ORing the differences
 * together, so only equal boards leave zero. A function pointer set during static initialisation
 * sends SameBoard to the AVX2 loop or the portable one.
 */
#include "chess/board_equality.h"

#include <cstdint>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define ZORVEX_HAVE_AVX2_BOARD_EQUALITY 1
#endif

namespace zorvex {

namespace {

constexpr std::size_t kBoardBytes = sizeof(BoardSquares);
// Both loops rely on this size: 192 bytes are 24 words of 8 or 6 blocks of 32, with no tail left
// over.
static_assert(kBoardBytes == 192);

std::uint64_t Word(const BoardSquares& board, std::size_t word) {
  std::uint64_t value;
  // Copied because the board's bytes need not be aligned for a 64-bit read.
  std::memcpy(&value, reinterpret_cast<const unsigned char*>(board.data()) + 8 * word,
              sizeof value);
  return value;
}

}  // namespace

bool SameBoardPortable(const BoardSquares& a, const BoardSquares& b) {
  std::uint64_t differ = 0;
  for (std::size_t word = 0; word < kBoardBytes / 8; ++word)
    differ |= Word(a, word) ^ Word(b, word);
  return differ == 0;
}

namespace {

#if defined(ZORVEX_HAVE_AVX2_BOARD_EQUALITY)

// Six 32-byte blocks, one branch.
__attribute__((target("avx2"))) bool SameBoardAvx2(const BoardSquares& a, const BoardSquares& b) {
  const auto* p = reinterpret_cast<const unsigned char*>(a.data());
  const auto* q = reinterpret_cast<const unsigned char*>(b.data());
  __m256i differ = _mm256_setzero_si256();
  for (std::size_t at = 0; at < kBoardBytes; at += 32) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + at));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + at));
    differ = _mm256_or_si256(differ, _mm256_xor_si256(x, y));
  }
  // testz gives 1 only when no bit of differ is set.
  return _mm256_testz_si256(differ, differ) != 0;
}

#endif

using Comparison = bool (*)(const BoardSquares&, const BoardSquares&);

// Chosen before main runs.
const Comparison kCompare = [] {
#if defined(ZORVEX_HAVE_AVX2_BOARD_EQUALITY)
  // Static initialisation may run before the compiler's own look at the
  // processor.
  __builtin_cpu_init();
  // SameBoardAvx2 may run only after this check, since a processor without AVX2 faults on its
  // instructions.
  if (__builtin_cpu_supports("avx2")) return Comparison{SameBoardAvx2};
#endif
  return Comparison{SameBoardPortable};
}();

}  // namespace

bool SameBoard(const BoardSquares& a, const BoardSquares& b) { return kCompare(a, b); }

}  // namespace zorvex
