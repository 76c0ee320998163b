#include "gamelist/board_difference.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace zorvex {

namespace {

constexpr std::size_t kBoardBytes = 192;

std::uint64_t Word(const std::uint8_t* bytes, std::size_t word) {
  std::uint64_t value;
  std::memcpy(&value, bytes + 8 * word, sizeof value);
  return value;
}

// Bit j for each byte j of x that is not zero.
std::uint32_t NonzeroBytes(std::uint64_t x) {
  x |= x >> 4;
  x |= x >> 2;
  x |= x >> 1;
  return static_cast<std::uint32_t>(((x & 0x0101010101010101ULL) * 0x0102040810204080ULL) >> 56);
}

// The squares the bytes of a 64-byte part of the board (first byte `first`)
// belong to, for the differing bytes set in `bytes`.
std::uint64_t SquaresOfBytes(std::uint64_t bytes, std::size_t first) {
  std::uint64_t squares = 0;
  while (bytes != 0) {
    const auto byte = first + static_cast<std::size_t>(std::countr_zero(bytes));
    bytes &= bytes - 1;
    squares |= std::uint64_t{1} << (byte / 3);
  }
  return squares;
}

}  // namespace

std::uint64_t ChangedSquaresPortable(const std::uint8_t* now, const std::uint8_t* before) {
  std::uint64_t squares = 0;
  for (std::size_t part = 0; part < 3; ++part) {
    std::uint64_t bytes = 0;
    for (std::size_t word = 0; word < 8; ++word) {
      const std::size_t at = 8 * part + word;
      const std::uint64_t changed = Word(now, at) ^ Word(before, at);
      if (changed != 0) bytes |= std::uint64_t{NonzeroBytes(changed)} << (8 * word);
    }
    squares |= SquaresOfBytes(bytes, 64 * part);
  }
  return squares;
}

#if defined(__SSE2__)

namespace {

// Sixteen bytes at a time: a mask of the differing bytes of the whole board.
std::uint64_t ChangedSquaresSse2(const std::uint8_t* now, const std::uint8_t* before) {
  std::uint64_t squares = 0;
  for (std::size_t part = 0; part < 3; ++part) {
    std::uint64_t bytes = 0;
    for (std::size_t block = 0; block < 4; ++block) {
      const std::size_t at = 64 * part + 16 * block;
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now + at));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(before + at));
      const auto same = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
      bytes |= std::uint64_t{~same & 0xFFFFu} << (16 * block);
    }
    if (bytes != 0) squares |= SquaresOfBytes(bytes, 64 * part);
  }
  static_assert(std::size_t{3} * 64 == kBoardBytes);
  return squares;
}

#if defined(__GNUC__) && defined(__x86_64__)
#define ZORVEX_HAVE_AVX2_PATH 1

// Bit j for each of the 64 bytes from `at` that differ, thirty-two bytes at a
// time.
__attribute__((target("avx2"))) inline std::uint64_t DifferingBytes64(const std::uint8_t* now,
                                                                      const std::uint8_t* before,
                                                                      std::size_t at) {
  std::uint64_t bytes = 0;
  for (std::size_t block = 0; block < 2; ++block) {
    const std::size_t from = at + 32 * block;
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(now + from));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(before + from));
    const auto same = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, b)));
    bytes |= std::uint64_t{~same} << (32 * block);
  }
  return bytes;
}

// On processors that have the instructions.
__attribute__((target("avx2"))) std::uint64_t ChangedSquaresAvx2(const std::uint8_t* now,
                                                                 const std::uint8_t* before) {
  std::uint64_t squares = 0;
  for (std::size_t part = 0; part < 3; ++part) {
    const std::uint64_t bytes = DifferingBytes64(now, before, 64 * part);
    if (bytes != 0) squares |= SquaresOfBytes(bytes, 64 * part);
  }
  return squares;
}

// The first byte of each square among the 64 bytes of each part of the
// board (part p starts at byte 64 * p).
constexpr std::array<std::uint64_t, 3> kFirstBytesOfSquares = [] {
  std::array<std::uint64_t, 3> first{};
  for (std::size_t byte = 0; byte < kBoardBytes; ++byte) {
    if (byte % 3 == 0) first[byte / 64] |= std::uint64_t{1} << (byte % 64);
  }
  return first;
}();

// The same comparison, with each square's three bits of differing bytes
// folded onto its first byte and gathered by the processor's bit extraction:
// squares 0 to 21 start in the first part, 22 to 42 in the second and the
// rest in the third.
__attribute__((target("avx2,bmi2"))) std::uint64_t ChangedSquaresGathered(
    const std::uint8_t* now, const std::uint8_t* before) {
  const std::uint64_t b0 = DifferingBytes64(now, before, 0);
  const std::uint64_t b1 = DifferingBytes64(now, before, 64);
  const std::uint64_t b2 = DifferingBytes64(now, before, 128);
  // Each byte's bit, or'ed with the bits of the two bytes after it.
  const std::uint64_t f0 = b0 | (b0 >> 1 | b1 << 63) | (b0 >> 2 | b1 << 62);
  const std::uint64_t f1 = b1 | (b1 >> 1 | b2 << 63) | (b1 >> 2 | b2 << 62);
  const std::uint64_t f2 = b2 | b2 >> 1 | b2 >> 2;
  constexpr int kSecond = std::popcount(kFirstBytesOfSquares[0]);
  constexpr int kThird = kSecond + std::popcount(kFirstBytesOfSquares[1]);
  static_assert(kThird + std::popcount(kFirstBytesOfSquares[2]) == 64);
  return _pext_u64(f0, kFirstBytesOfSquares[0]) |
         _pext_u64(f1, kFirstBytesOfSquares[1]) << kSecond |
         _pext_u64(f2, kFirstBytesOfSquares[2]) << kThird;
}

#endif

// The comparisons this processor can run, fastest first.
std::vector<BoardComparison> Usable() {
  std::vector<BoardComparison> usable;
#if defined(ZORVEX_HAVE_AVX2_PATH)
  // Static initialisation may run before the compiler's own look at the
  // processor.
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) {
    // The bit extraction takes hundreds of cycles on processors of AMD's
    // family 17h; the others do it in a few.
    if (__builtin_cpu_supports("bmi2") && !__builtin_cpu_is("amdfam17h")) {
      usable.push_back(ChangedSquaresGathered);
    }
    usable.push_back(ChangedSquaresAvx2);
  }
#endif
  usable.push_back(ChangedSquaresSse2);
  return usable;
}

const std::vector<BoardComparison> kUsable = Usable();
// Chosen before main runs.
const BoardComparison kCompare = kUsable.front();

}  // namespace

std::uint64_t ChangedSquares(const std::uint8_t* now, const std::uint8_t* before) {
  return kCompare(now, before);
}

std::span<const BoardComparison> UsableBoardComparisons() { return kUsable; }

#else

std::uint64_t ChangedSquares(const std::uint8_t* now, const std::uint8_t* before) {
  return ChangedSquaresPortable(now, before);
}

std::span<const BoardComparison> UsableBoardComparisons() { return {}; }

#endif

}  // namespace zorvex
