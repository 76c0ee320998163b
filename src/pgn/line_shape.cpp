#include "pgn/line_shape.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zorvex {

namespace {

std::uint64_t LoadWord(const char* text) {
  std::uint64_t word;
  std::memcpy(&word, text, sizeof word);
  return word;
}

// The high bit of each byte of word that equals c, and no other bit.
std::uint64_t BytesEqual(std::uint64_t word, char c) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

}  // namespace

LineShape ScanLine(const char* text, std::size_t length) {
  if (length == 0) return {};
  if (text[0] == ' ' || text[length - 1] == ' ') return {false, false};
  // Eight characters at a time (sixteen with the processor's vector
  // instructions), each byte of `now` beside the same byte of `next`, which
  // holds the following character whatever the byte order.
  std::uint64_t irregular = 0;
  std::uint64_t dotByBlank = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i dot = _mm_set1_epi8('.');
  __m128i wideIrregular = _mm_setzero_si128();
  __m128i wideDotByBlank = _mm_setzero_si128();
  for (; i + 17 <= length; i += 16) {
    const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 1));
    const __m128i blanks = _mm_cmpeq_epi8(now, blank);
    const __m128i nextBlanks = _mm_cmpeq_epi8(next, blank);
    wideIrregular = _mm_or_si128(
        wideIrregular, _mm_or_si128(_mm_cmpeq_epi8(now, tab), _mm_and_si128(blanks, nextBlanks)));
    wideDotByBlank = _mm_or_si128(wideDotByBlank,
                                  _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(now, dot), nextBlanks),
                                               _mm_and_si128(blanks, _mm_cmpeq_epi8(next, dot))));
  }
  irregular |= static_cast<std::uint64_t>(_mm_movemask_epi8(wideIrregular));
  dotByBlank |= static_cast<std::uint64_t>(_mm_movemask_epi8(wideDotByBlank));
#endif
  for (; i + 9 <= length; i += 8) {
    const std::uint64_t now = LoadWord(text + i);
    const std::uint64_t next = LoadWord(text + i + 1);
    const std::uint64_t blanks = BytesEqual(now, ' ');
    const std::uint64_t nextBlanks = BytesEqual(next, ' ');
    irregular |= BytesEqual(now, '\t') | (blanks & nextBlanks);
    dotByBlank |= (BytesEqual(now, '.') & nextBlanks) | (blanks & BytesEqual(next, '.'));
  }
  for (; i < length; ++i) {
    const char c = text[i];
    const char next = i + 1 < length ? text[i + 1] : '\0';
    irregular |= static_cast<std::uint64_t>(c == '\t' || (c == ' ' && next == ' '));
    dotByBlank |=
        static_cast<std::uint64_t>((c == '.' && next == ' ') || (c == ' ' && next == '.'));
  }
  if (irregular != 0) return {false, false};
  return {true, dotByBlank != 0};
}

#if defined(__SSE2__)

namespace {

// The findings of ScanPaddedLine so far, and one more step of sixteen
// characters: now holds them, next the characters one place on; inLine and
// nextInLine are set in the lanes whose character (or next character) is the
// line's.
struct PaddedScan {
  __m128i irregular = _mm_setzero_si128();
  __m128i dotByBlank = _mm_setzero_si128();

  void Step(const char* text, __m128i inLine, __m128i nextInLine) {
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i dot = _mm_set1_epi8('.');
    const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 1));
    const __m128i blanks = _mm_and_si128(_mm_cmpeq_epi8(now, blank), inLine);
    const __m128i nextBlanks = _mm_and_si128(_mm_cmpeq_epi8(next, blank), nextInLine);
    const __m128i tabs = _mm_and_si128(_mm_cmpeq_epi8(now, _mm_set1_epi8('\t')), inLine);
    const __m128i dots = _mm_and_si128(_mm_cmpeq_epi8(now, dot), inLine);
    const __m128i nextDots = _mm_and_si128(_mm_cmpeq_epi8(next, dot), nextInLine);
    irregular = _mm_or_si128(irregular, _mm_or_si128(tabs, _mm_and_si128(blanks, nextBlanks)));
    dotByBlank = _mm_or_si128(
        dotByBlank, _mm_or_si128(_mm_and_si128(dots, nextBlanks), _mm_and_si128(blanks, nextDots)));
  }
};

}  // namespace

LineShape ScanPaddedLine(const char* text, std::size_t length) {
  if (length == 0) return {};
  if (text[0] == ' ' || text[length - 1] == ' ') return {false, false};
  const __m128i all = _mm_set1_epi8(-1);
  PaddedScan scan;
  std::size_t i = 0;
  // Steps whose characters and next characters are all the line's, then at
  // most one that reaches its end, where the padding counts as none of the
  // three characters.
  for (; i + 17 <= length; i += 16) scan.Step(text + i, all, all);
  if (i < length) {
    const __m128i lanes = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const auto left = static_cast<char>(length - i);
    scan.Step(text + i, _mm_cmpgt_epi8(_mm_set1_epi8(left), lanes),
              _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(left - 1)), lanes));
  }
  if (_mm_movemask_epi8(scan.irregular) != 0) return {false, false};
  return {true, _mm_movemask_epi8(scan.dotByBlank) != 0};
}

#else

LineShape ScanPaddedLine(const char* text, std::size_t length) { return ScanLine(text, length); }

#endif

}  // namespace zorvex
