#include "pgn/game_length.h"

#include "pgn/game_start.h"
#include "text/text_utils.h"

namespace zorvex {

namespace {

bool IsWordStart(std::string_view text, std::size_t k) {
  return (text[k] == ' ' || text[k] == '\r') && k + 1 < text.size() && text[k + 1] != ' ';
}

// Steps back from position `from` (exclusive) over `wordStarts` word starts;
// returns the position of the last one passed, or 0 when the first character
// of the text is reached first.
std::size_t StepBackOverWordStarts(std::string_view text, std::size_t from, int wordStarts) {
  std::size_t k = from;
  while (k > 0) {
    --k;
    if (k == 0) return 0;
    if (IsWordStart(text, k) && --wordStarts == 0) return k;
  }
  return 0;
}

// The count from the initial position, as the last move number gives it.
std::int16_t PliesByLastMoveNumber(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t p = StepBackOverWordStarts(text, text.size(), 2);
  if (p == 0) return 1;

  auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  const char next = at(p + 1);
  const char afterNext = at(p + 2);
  const bool whiteMovedLast =
      IsDigit(next) && (afterNext == ' ' || afterNext == '.' || IsDigit(afterNext));
  if (!whiteMovedLast) p = StepBackOverWordStarts(text, p, 1);

  std::size_t digitsEnd = p + 1;
  while (digitsEnd < text.size() && IsDigit(text[digitsEnd])) ++digitsEnd;
  const std::int64_t n = TextToInt(text.substr(p + 1, digitsEnd - (p + 1)));
  // A number too large for a game wraps as the 16-bit count it is stored in.
  return static_cast<std::int16_t>(whiteMovedLast ? 2 * n - 1 : 2 * n);
}

}  // namespace

std::int16_t GameLength(std::string_view text) {
  const std::int16_t plies = PliesByLastMoveNumber(text);
  const GameStart start = StartOfGame(text);
  if (!start.setUp) return plies;
  const std::ptrdiff_t moves = FindMovesStart(text);
  const std::size_t lastBlank = text.find_last_of(" \r");
  if (moves < 0 || lastBlank == std::string_view::npos ||
      static_cast<std::size_t>(moves) > lastBlank) {
    return 0;
  }
  return static_cast<std::int16_t>(plies - 2 * (start.moveNumber - 1));
}

}  // namespace zorvex
