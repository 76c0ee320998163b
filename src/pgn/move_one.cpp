#include "pgn/move_one.h"

#include <bit>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zorvex {

namespace {

// The character at i, or a zero that matches nothing when i is past the end.
char At(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

bool IsOneOf(char c, std::string_view set) {
  return c != '\0' && set.find(c) != std::string_view::npos;
}

bool OnBoundary(std::string_view text, std::size_t p) {
  return p == 0 || IsOneOf(text[p - 1], "\t\n\r ");
}

constexpr std::string_view kFiles = "abcdefgh";
constexpr std::string_view kKnightFiles = "abcfgh";

// The end of the line that holds position p: its CR, or the end of the text.
std::size_t LineEnd(std::string_view text, std::size_t p) {
  const std::size_t cr = text.find('\r', p);
  return cr == std::string_view::npos ? text.size() : cr;
}

// Where a tag's scan stands: before the quoted value, inside it, after it.
enum class TagPart { Name, Value, AfterValue };

// The first position in [from, end) whose character is one of the four
// given (the same one may be given more than once), or end.
std::size_t FindFirstOf(std::string_view text, std::size_t from, std::size_t end, char a, char b,
                        char c, char d) {
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i wantA = _mm_set1_epi8(a);
  const __m128i wantB = _mm_set1_epi8(b);
  const __m128i wantC = _mm_set1_epi8(c);
  const __m128i wantD = _mm_set1_epi8(d);
  for (; i + 16 <= end; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    const __m128i found =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, wantA), _mm_cmpeq_epi8(chunk, wantB)),
                     _mm_or_si128(_mm_cmpeq_epi8(chunk, wantC), _mm_cmpeq_epi8(chunk, wantD)));
    if (const int mask = _mm_movemask_epi8(found); mask != 0) {
      return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask)));
    }
  }
#endif
  for (; i < end; ++i) {
    const char x = text[i];
    if (x == a || x == b || x == c || x == d) return i;
  }
  return end;
}

// TagEnd for the usual tag, '[Name "value"]' within its line with no
// backslash in its value: the position after its "]", or 0 when the tag is
// not of that form. Two searches of sixteen characters at a time: to the
// quote that opens the value (no "]" and no line end before it), and to the
// one that closes it (no "]", backslash or line end before it), which the
// "]" follows.
std::size_t PlainTagEnd(std::string_view text, std::size_t p) {
  const std::size_t size = text.size();
  const std::size_t open = FindFirstOf(text, p + 1, size, '"', ']', '\r', '\r');
  if (open == size || text[open] != '"') return 0;
  const std::size_t close = FindFirstOf(text, open + 1, size, '"', ']', '\\', '\r');
  if (close == size || text[close] != '"' || At(text, close + 1) != ']') return 0;
  return close + 2;
}

}  // namespace

std::size_t TagEnd(std::string_view text, std::size_t p) {
  if (const std::size_t end = PlainTagEnd(text, p); end != 0) return end;
  TagPart part = TagPart::Name;
  int lines = 1;
  for (std::size_t q = p + 1; q < text.size(); ++q) {
    const char c = text[q];
    if (part == TagPart::Value) {
      if (c == '\\') {
        ++q;
      } else if (c == '"') {
        part = TagPart::AfterValue;
      }
    } else if (c == ']') {
      return q + 1;
    } else if (c == '"') {
      part = TagPart::Value;
    }
    if (c == '\r' &&
        (part == TagPart::AfterValue || At(text, q + 1) == '[' || ++lines > kTagLinesMax)) {
      break;
    }
  }
  return 0;
}

bool LooksLikeFirstMove(std::string_view text, std::size_t p) {
  const char c2 = At(text, p + 2);
  const char c3 = At(text, p + 3);
  if (!IsOneOf(c2, kFiles) && c2 != 'N') return false;
  if (IsOneOf(c3, "234")) return OnBoundary(text, p);
  if (c2 == 'N' && IsOneOf(c3, kKnightFiles)) return OnBoundary(text, p);
  if ((c2 == 'b' || c2 == 'g') && c3 == '1') {
    if (At(text, p + 5) == '3' && IsOneOf(At(text, p + 4), kKnightFiles)) return true;
    return At(text, p + 4) == '-' && At(text, p + 6) == '3' &&
           IsOneOf(At(text, p + 5), kKnightFiles);
  }
  return false;
}

std::size_t TagLineEnd(std::string_view text, std::size_t p) {
  for (;;) {
    const std::size_t end = TagEnd(text, p);
    if (end == 0) return LineEnd(text, p);
    // Another tag on the same line belongs to this tag line.
    if (At(text, end) == '[') {
      p = end;
    } else if (At(text, end) == ' ' && At(text, end + 1) == '[') {
      p = end + 1;
    } else {
      return end;
    }
  }
}

std::ptrdiff_t FindMoveOneOffset(std::string_view text) {
  std::size_t from = 0;
  // The first "1" at or after `from`.
  std::size_t one = text.find('1');
  while (from < text.size()) {
    if (text[from] == '[' && (from == 0 || text[from - 1] == '\r')) {
      from = TagLineEnd(text, from);
      continue;
    }
    if (one < from) one = text.find('1', from);
    if (one == std::string_view::npos) return -1;
    const std::size_t end = LineEnd(text, from);
    for (; one < end; one = text.find('1', one + 1)) {
      const char next = At(text, one + 1);
      if ((next == ' ' || next == '.') && LooksLikeFirstMove(text, one)) {
        return static_cast<std::ptrdiff_t>(one);
      }
    }
    from = end + 1;
  }
  return -1;
}

std::int16_t FindMoveOne(std::string_view text) {
  return static_cast<std::int16_t>(FindMoveOneOffset(text));
}

}  // namespace zorvex
