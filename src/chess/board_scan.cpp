#include "chess/board_scan.h"

#include <cstddef>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define ZORVEX_HAVE_AVX2_BOARD_SCAN 1
#endif

namespace zorvex {

namespace {

constexpr std::size_t kBoardBytes = sizeof(BoardSquares);
static_assert(kBoardBytes == 192);

std::uint64_t Word(const BoardSquares& board, std::size_t word) {
  std::uint64_t value;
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

std::uint64_t SquaresWithPiecePortable(const BoardSquares& board, PieceKind kind) {
  std::uint64_t squares = 0;
  for (std::size_t i = 0; i < board.size(); ++i) {
    squares |= std::uint64_t{board[i].piece == kind} << i;
  }
  return squares;
}

std::uint64_t ChangedSquaresPortable(const std::uint8_t* now, const std::uint8_t* before) {
  std::uint64_t squares = 0;
  for (std::size_t square = 0; square < 64; ++square) {
    const std::uint8_t* a = now + 3 * square;
    const std::uint8_t* b = before + 3 * square;
    const bool differ = ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2])) != 0;
    squares |= std::uint64_t{differ} << square;
  }
  return squares;
}

namespace {

#if defined(ZORVEX_HAVE_AVX2_BOARD_SCAN)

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
  return _mm256_testz_si256(differ, differ) != 0;
}

// The bytes of a 64-byte third of the board equal to `value`'s bytes, bit j
// for byte j.
__attribute__((target("avx2"))) std::uint64_t EqualBytes(const unsigned char* third,
                                                         __m256i value) {
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(third));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(third + 32));
  const auto lowEqual =
      static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, value)));
  const auto highEqual =
      static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, value)));
  return lowEqual | (std::uint64_t{highEqual} << 32);
}

// The bytes of a 64-byte third that differ between two boards, bit j for
// byte j.
__attribute__((target("avx2"))) std::uint64_t DifferingBytes(const unsigned char* now,
                                                             const unsigned char* before) {
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(before));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(before + 32));
  const auto lowSame = static_cast<std::uint32_t>(_mm256_movemask_epi8(
      _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(now)), low)));
  const auto highSame = static_cast<std::uint32_t>(_mm256_movemask_epi8(
      _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(now + 32)), high)));
  return ~(lowSame | (std::uint64_t{highSame} << 32));
}

// The first byte of each square in each third of the board: bytes 0, 3, ...,
// 63 (squares 0..21), 66, ..., 126 (22..42) and 129, ..., 189 (43..63).
constexpr std::uint64_t kPieceBytes[3] = {0x9249249249249249ULL, 0x4924924924924924ULL,
                                          0x2492492492492492ULL};

// The squares whose first byte has its bit set in the byte masks of the
// three thirds.
__attribute__((target("bmi2"))) std::uint64_t SquaresOfFirstBytes(std::uint64_t first,
                                                                  std::uint64_t second,
                                                                  std::uint64_t third) {
  return _pext_u64(first, kPieceBytes[0]) | (_pext_u64(second, kPieceBytes[1]) << 22) |
         (_pext_u64(third, kPieceBytes[2]) << 43);
}

__attribute__((target("avx2,bmi2"))) std::uint64_t SquaresWithPieceAvx2(const BoardSquares& board,
                                                                        PieceKind kind) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(board.data());
  const __m256i value = _mm256_set1_epi8(static_cast<char>(kind));
  return SquaresOfFirstBytes(EqualBytes(bytes, value), EqualBytes(bytes + 64, value),
                             EqualBytes(bytes + 128, value));
}

// Each differing byte's bit folded onto the first byte of its square (the
// two bytes after a square's first byte are its own), then gathered.
__attribute__((target("avx2,bmi2"))) std::uint64_t ChangedSquaresAvx2(const std::uint8_t* now,
                                                                      const std::uint8_t* before) {
  const std::uint64_t b0 = DifferingBytes(now, before);
  const std::uint64_t b1 = DifferingBytes(now + 64, before + 64);
  const std::uint64_t b2 = DifferingBytes(now + 128, before + 128);
  const std::uint64_t f0 = b0 | (b0 >> 1 | b1 << 63) | (b0 >> 2 | b1 << 62);
  const std::uint64_t f1 = b1 | (b1 >> 1 | b2 << 63) | (b1 >> 2 | b2 << 62);
  const std::uint64_t f2 = b2 | b2 >> 1 | b2 >> 2;
  return SquaresOfFirstBytes(f0, f1, f2);
}

#endif

struct Scans {
  bool (*same)(const BoardSquares&, const BoardSquares&);
  std::uint64_t (*withPiece)(const BoardSquares&, PieceKind);
  std::uint64_t (*changed)(const std::uint8_t*, const std::uint8_t*);
};

// Chosen before main runs.
const Scans kScans = [] {
#if defined(ZORVEX_HAVE_AVX2_BOARD_SCAN)
  // Static initialisation may run before the compiler's own look at the
  // processor. The bit extraction takes hundreds of cycles on processors of
  // AMD's family 17h; the others do it in a few.
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") &&
      !__builtin_cpu_is("amdfam17h")) {
    return Scans{SameBoardAvx2, SquaresWithPieceAvx2, ChangedSquaresAvx2};
  }
#endif
  return Scans{SameBoardPortable, SquaresWithPiecePortable, ChangedSquaresPortable};
}();

}  // namespace

bool SameBoard(const BoardSquares& a, const BoardSquares& b) { return kScans.same(a, b); }

std::uint64_t SquaresWithPiece(const BoardSquares& board, PieceKind kind) {
  return kScans.withPiece(board, kind);
}

std::uint64_t ChangedSquares(const std::uint8_t* now, const std::uint8_t* before) {
  return kScans.changed(now, before);
}

}  // namespace zorvex
