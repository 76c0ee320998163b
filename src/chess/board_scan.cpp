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

// The piece bytes of each third of the board: bytes 0, 3, ..., 63 (squares
// 0..21), 66, ..., 126 (22..42) and 129, ..., 189 (43..63).
constexpr std::uint64_t kPieceBytes[3] = {0x9249249249249249ULL, 0x4924924924924924ULL,
                                          0x2492492492492492ULL};

__attribute__((target("avx2,bmi2"))) std::uint64_t SquaresWithPieceAvx2(const BoardSquares& board,
                                                                        PieceKind kind) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(board.data());
  const __m256i value = _mm256_set1_epi8(static_cast<char>(kind));
  const std::uint64_t first = _pext_u64(EqualBytes(bytes, value), kPieceBytes[0]);
  const std::uint64_t second = _pext_u64(EqualBytes(bytes + 64, value), kPieceBytes[1]);
  const std::uint64_t third = _pext_u64(EqualBytes(bytes + 128, value), kPieceBytes[2]);
  return first | (second << 22) | (third << 43);
}

#endif

struct Scans {
  bool (*same)(const BoardSquares&, const BoardSquares&);
  std::uint64_t (*withPiece)(const BoardSquares&, PieceKind);
};

// Chosen before main runs.
const Scans kScans = [] {
#if defined(ZORVEX_HAVE_AVX2_BOARD_SCAN)
  // Static initialisation may run before the compiler's own look at the
  // processor.
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2")) {
    return Scans{SameBoardAvx2, SquaresWithPieceAvx2};
  }
#endif
  return Scans{SameBoardPortable, SquaresWithPiecePortable};
}();

}  // namespace

bool SameBoard(const BoardSquares& a, const BoardSquares& b) { return kScans.same(a, b); }

std::uint64_t SquaresWithPiece(const BoardSquares& board, PieceKind kind) {
  return kScans.withPiece(board, kind);
}

}  // namespace zorvex
