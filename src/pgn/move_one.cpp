#include "pgn/move_one.h"

#include <cstring>
#include <string_view>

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

// TagEnd for the usual tag, '[Name "value"]' within its line with no
// backslash in its value: the position after its "]", or 0 when the tag is
// not of that form. A few searches of the processor's fast kind instead of a
// look at every character.
std::size_t PlainTagEnd(std::string_view text, std::size_t p) {
  const char* const begin = text.data();
  const char* const end = begin + LineEnd(text, p);
  const auto find = [end](const char* from, char c) {
    return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
  };
  const char* const open = find(begin + p + 1, '"');
  if (open == nullptr) return 0;
  const char* const close = find(open + 1, '"');
  if (close == nullptr || close + 1 == end || close[1] != ']') return 0;
  const char* const bracket = find(begin + p + 1, ']');
  const char* const backslash = find(open + 1, '\\');
  if (bracket != close + 1 || (backslash != nullptr && backslash < close)) return 0;
  return static_cast<std::size_t>(close + 2 - begin);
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
