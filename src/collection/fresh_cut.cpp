#include "collection/fresh_cut.h"

#include <algorithm>

#include "pgn/game_reading.h"
#include "pgn/result_tokens.h"

namespace zorvex {

namespace {

// The last CR or LF before `stop` and at `floor` or after, or npos.
std::size_t LastLineEnd(std::string_view text, std::size_t stop, std::size_t floor = 0) {
  while (stop > floor) {
    --stop;
    if (text[stop] == '\n' || text[stop] == '\r') return stop;
  }
  return std::string_view::npos;
}

}  // namespace

std::size_t LastFreshCut(std::string_view text, std::size_t from, std::string_view allTokens) {
  for (std::size_t stop = text.size();;) {
    const std::size_t end = LastLineEnd(text, stop, from);
    if (end == std::string_view::npos) return std::string_view::npos;
    // An LF is found before the CR it may follow: a CR found here is a line
    // end of its own, unless the text ends after it.
    std::size_t lineEnd = end;
    if (text[end] == '\r') {
      if (end + 1 == text.size()) {
        stop = end;
        continue;
      }
    } else if (end > 0 && text[end - 1] == '\r') {
      lineEnd = end - 1;
    }
    const std::size_t before = LastLineEnd(text, lineEnd);
    const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
    if (LineEndsAGame(text.substr(start, std::min(lineEnd - start, kLineCapacity)), allTokens)) {
      return end + 1;
    }
    stop = start;
  }
}

}  // namespace zorvex
