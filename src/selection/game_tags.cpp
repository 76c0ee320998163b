/*
 * Finds the tags in a line and compares text with ASCII letters folded to lower case. ForEachTag
 * calls NextTag again and again on one line, and `at` carries the position from tag to tag until
 * no tag is found. Both comparisons fold through one table built at compile time, so the locale
 * plays no part.
 */
#include "selection/game_tags.h"

#include <array>

namespace zorvex {

namespace {

constexpr std::array<unsigned char, 256> kFolded = [] {
  std::array<unsigned char, 256> folded{};
  for (int c = 0; c < 256; ++c) {
    folded[static_cast<std::size_t>(c)] =
        static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return folded;
}();

// The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
unsigned char Folded(char c) { return kFolded[static_cast<unsigned char>(c)]; }

}  // namespace

bool ContainsFolded(std::string_view text, std::string_view lowerPart) {
  if (lowerPart.size() > text.size()) return false;
  // Cannot wrap after the size check above; an empty part matches at start 0.
  const std::size_t last = text.size() - lowerPart.size();
  for (std::size_t start = 0; start <= last; ++start) {
    std::size_t k = 0;
    while (k < lowerPart.size() &&
           Folded(text[start + k]) == static_cast<unsigned char>(lowerPart[k])) {
      ++k;
    }
    if (k == lowerPart.size()) return true;
  }
  return false;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (Folded(a[k]) != Folded(b[k])) return false;
  }
  return true;
}

namespace tags_detail {

bool NextTag(std::string_view line, std::size_t& at, std::string_view& name,
             std::string_view& value) {
  while (at < line.size() && line[at] == ' ') ++at;
  if (at >= line.size() || line[at] != '[') return false;
  const std::size_t nameStart = at + 1;
  std::size_t nameEnd = nameStart;
  while (nameEnd < line.size() && line[nameEnd] != ' ' && line[nameEnd] != '"' &&
         line[nameEnd] != ']') {
    ++nameEnd;
  }
  std::size_t quote = nameEnd;
  while (quote < line.size() && line[quote] == ' ') ++quote;
  if (quote >= line.size() || line[quote] != '"') return false;
  // Only the pair ends a value, so a lone quote stays inside: [A "x"y"] gives x"y.
  const std::size_t close = line.find("\"]", quote + 1);
  if (close == std::string_view::npos) return false;
  name = line.substr(nameStart, nameEnd - nameStart);
  value = line.substr(quote + 1, close - quote - 1);
  at = close + 2;
  return true;
}

}  // namespace tags_detail

}  // namespace zorvex
