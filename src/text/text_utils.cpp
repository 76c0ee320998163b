/*
 * Normalises blanks, cuts texts into words, parses integers and replaces substrings, partly on
 * std::string and partly on zero-terminated buffers. Normalized gives the reference form:
 * NormalizeBlanks, GetWord and WordCount work on its result, which has single blanks between words
 * and none at either end. NormalizeBlanksInPlace reaches the same form within the buffer, after
 * NormalStart has found how much of it can stay put. The routines share no state; ReplaceEvery is
 * a loop around ReplaceFirst and relies on its false to stop.
 */
#include "text/text_utils.h"

#include <bit>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "program/termination.h"

namespace zorvex {

namespace {

std::string Normalized(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == '\t') c = ' ';
    // A blank is kept only after a non-blank, so leading ones vanish and runs shrink to one: "\ta
    // \t b " is "a b " before the last step takes the final blank.
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out.push_back(c);
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The length of the start of p that normalising leaves as it stands: up to
// the first tab, or the first blank that starts the text or follows a blank.
std::size_t NormalStart(const char* p, std::size_t length) {
  // The scans below look at p[i - 1], so the first character is settled here and i starts at 1.
  if (length == 0 || p[0] == ' ' || p[0] == '\t') return 0;
  std::size_t i = 1;
#if defined(__SSE2__)
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i tab = _mm_set1_epi8('\t');
  // Each round compares 16 characters with their left neighbours, loaded one byte lower. The bound
  // keeps both loads inside the text; the plain loop further down takes what is left.
  for (; i + 16 <= length; i += 16) {
    const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i - 1));
    const int irregular = _mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(now, tab),
                     _mm_and_si128(_mm_cmpeq_epi8(now, blank), _mm_cmpeq_epi8(before, blank))));
    // Bit k of the mask stands for character i + k, so the lowest set bit is the first irregular
    // one: a tab at p[20], met in the round with i = 17, sets bit 3 and gives 20.
    if (irregular != 0)
      return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(irregular)));
  }
#endif
  while (i < length && p[i] != '\t' && !(p[i] == ' ' && p[i - 1] == ' ')) ++i;
  return i;
}

}  // namespace

void NormalizeBlanks(std::string& s) { s = Normalized(s); }

std::size_t NormalizeBlanksInPlace(char* p, std::size_t length) {
  std::size_t out = NormalStart(p, length);
  // Writing cannot overtake reading, since out starts equal to i and grows by at most one a round.
  // For "ab  c" both start at 3, the second blank is dropped and c moves to index 3.
  for (std::size_t i = out; i < length; ++i) {
    char c = p[i];
    if (c == '\t') c = ' ';
    if (c == ' ' && (out == 0 || p[out - 1] == ' ')) continue;
    p[out++] = c;
  }
  if (out > 0 && p[out - 1] == ' ') --out;
  // When nothing was dropped this is p[length], so the buffer needs room for length + 1
  // characters.
  p[out] = '\0';
  return out;
}

void NormalizeBlanksZ(char* p) { NormalizeBlanksInPlace(p, std::strlen(p)); }

void TrimRight(std::string& s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
}

void UpperCase(std::string& s) {
  for (char& c : s) c = AsciiUpper(c);
}

void AppendChar(std::string& s, char c, std::size_t capacity) {
  if (s.size() < capacity) s.push_back(c);
}

bool StartsWith(std::string_view prefix, std::string_view s) {
  // The cut comes before the length test, so a longer prefix can still match a text of 31
  // characters.
  prefix = prefix.substr(0, 31);
  if (prefix.empty() || prefix.size() > s.size()) return false;
  return s.substr(0, prefix.size()) == prefix;
}

std::string GetWord(std::string_view s, int n) {
  if (n < 1) return {};
  const std::string text = Normalized(s);
  std::size_t start = 0;
  for (int word = 1; start < text.size(); ++word) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    if (word == n) return text.substr(start, end - start);
    // Exactly one blank parts two words here, so the next one starts right after it; behind the
    // last word start passes the end and the loop stops.
    start = end + 1;
  }
  return {};
}

int WordCount(std::string_view s) {
  const std::string text = Normalized(s);
  // Counting blanks plus one holds only when there is at least one word.
  if (text.empty()) return 0;
  int blanks = 0;
  for (char c : text) blanks += (c == ' ');
  return blanks + 1;
}

std::string PCharToString(const char* p, std::size_t maxLen) {
  std::size_t n = 0;
  while (n < maxLen && p[n] != '\0') ++n;
  return std::string(p, n);
}

std::int32_t TextToInt(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  if (i == s.size()) return 0;
  std::int64_t value = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return 0;
    value = value * 10 + (s[i] - '0');
    // Stops long before 64 bits could overflow, yet lets 2147483648 through, as the sign is
    // applied later: with a minus it is valid, without one the range test below gives 0.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return 0;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max() ||
      value < std::numeric_limits<std::int32_t>::min()) {
    return 0;
  }
  return static_cast<std::int32_t>(value);
}

bool ReplaceFirst(std::string_view newText, std::string_view oldText, std::string& s,
                  std::size_t capacity) {
  if (oldText.empty()) return false;
  const std::size_t p = s.find(oldText);
  if (p == std::string::npos) return false;
  if (newText.size() == 1 && oldText.size() == 1) {
    s[p] = newText[0];
    return true;
  }
  // On a full text such a replacement puts oldText back in its place and the cut takes off what
  // was added, so ReplaceEvery would find it again forever.
  if (s.size() >= capacity && newText.size() >= oldText.size() &&
      newText.substr(0, oldText.size()) == oldText) {
    s = "***programmer error***";
    return false;
  }
  s.replace(p, oldText.size(), newText);
  if (s.size() > capacity) s.resize(capacity);
  return true;
}

void ReplaceEvery(std::string_view newText, std::string_view oldText, std::string& s,
                  std::size_t capacity) {
  // Each call searches s from its start, so matches formed by an earlier replacement go too:
  // replacing two blanks by one turns three into one.
  while (ReplaceFirst(newText, oldText, s, capacity)) {
  }
}

bool ReplaceFirstZ(const char* newText, const char* oldText, char* s, char* work) {
  char* found = std::strstr(s, oldText);
  if (found == nullptr) return false;
  const std::size_t newLength = std::strlen(newText);
  const std::size_t oldLength = std::strlen(oldText);
  // Written in place, a longer text would run over the tail, so the result is built in work and
  // copied back. Both buffers need head + newLength + tailLength + 1 characters.
  if (newLength > oldLength) {
    if (work == nullptr) TerminateProgram("pgmr err 2846; 2nd nil");
    const std::size_t head = static_cast<std::size_t>(found - s);
    const char* tail = found + oldLength;
    const std::size_t tailLength = std::strlen(tail);
    std::memcpy(work, s, head);
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result): the tail brings the terminator
    std::memcpy(work + head, newText, newLength);
    std::memcpy(work + head + newLength, tail, tailLength + 1);
    std::memcpy(s, work, head + newLength + tailLength + 1);
  } else {
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result): the text goes on after it
    std::memcpy(found, newText, newLength);
    if (newLength < oldLength) {
      const char* tail = found + oldLength;
      // Source and target overlap, hence memmove; the + 1 brings the terminator along.
      std::memmove(found + newLength, tail, std::strlen(tail) + 1);
    }
  }
  return true;
}

}  // namespace zorvex
