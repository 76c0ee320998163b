#include "pgn/game_start.h"

#include <algorithm>
#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "chess/fen.h"
#include "pgn/move_one.h"
#include "text/text_utils.h"

namespace zorvex {

namespace {

char At(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

std::size_t LineEnd(std::string_view text, std::size_t p) {
  const std::size_t cr = text.find('\r', p);
  return cr == std::string_view::npos ? text.size() : cr;
}

// Takes the name and value of the tag in text[begin, end) (its "[" at
// begin) into tags when it is one of theirs.
void TakeTag(std::string_view text, std::size_t begin, std::size_t end, StartTags& tags) {
  std::size_t at = begin + 1;
  const std::size_t nameStart = at;
  while (at < end && text[at] != ' ' && text[at] != '"' && text[at] != ']' && text[at] != '\r') {
    ++at;
  }
  const std::string_view name = text.substr(nameStart, at - nameStart);
  const bool fen = name == "FEN";
  const bool variant = name == "Variant";
  if ((!fen || tags.hasFen) && (!variant || tags.hasVariant)) return;
  while (at < end && (text[at] == ' ' || text[at] == '\r')) ++at;
  std::size_t valueEnd = at;
  if (At(text, at) == '"') {
    valueEnd = ++at;
    while (valueEnd < end && text[valueEnd] != '"') valueEnd += text[valueEnd] == '\\' ? 2 : 1;
  } else {
    while (valueEnd < end && text[valueEnd] != ']') ++valueEnd;
  }
  const std::string_view value = text.substr(at, std::min(valueEnd, end) - at);
  if (fen) {
    tags.hasFen = true;
    tags.fen = value;
  } else {
    tags.hasVariant = true;
    tags.variant = value;
  }
}

// The value of the FEN tag as one line.
std::string FenText(std::string_view value) {
  std::string fen(value);
  std::replace(fen.begin(), fen.end(), '\r', ' ');
  return fen;
}

bool IsBoundary(char c) { return c == ' ' || c == '\r' || c == '\t' || c == '}' || c == ')'; }

// Whether the digits at i are the move number of `side`'s move `number`:
// 'N.' or 'N ' (or N at a line end) for White, N and two dots or more for
// Black. The digits must stand alone, after a blank, a line end or the end
// of a comment or variation.
bool IsMoveNumber(std::string_view text, std::size_t i, std::string_view number, Colour side,
                  std::size_t from) {
  if (i > from && !IsBoundary(text[i - 1])) return false;
  if (text.compare(i, number.size(), number) != 0) return false;
  const std::size_t after = i + number.size();
  std::size_t dots = 0;
  while (At(text, after + dots) == '.') ++dots;
  if (side == kBlack) return dots >= 2;
  const char next = At(text, after);
  return dots == 1 || (dots == 0 && (next == ' ' || next == '\r'));
}

// The offset of the move number that begins the moves of a set-up game,
// searched from `from` on outside comments, line comments and tag lines; -1
// when there is none. `onlyResult` tells whether nothing but comments
// stands between `from` and the text's last word (the result token).
std::ptrdiff_t FindMoveNumber(std::string_view text, std::size_t from, std::int32_t moveNumber,
                              Colour side, bool& onlyResult) {
  const std::string number = std::to_string(moveNumber);
  const std::size_t lastBlank = text.find_last_of(" \r");
  const std::size_t lastWord = lastBlank == std::string_view::npos ? 0 : lastBlank + 1;
  onlyResult = true;
  for (std::size_t i = from; i < text.size();) {
    const char c = text[i];
    if (c == '{') {
      const std::size_t close = text.find('}', i);
      if (close == std::string_view::npos) break;
      i = close + 1;
    } else if (c == ';') {
      i = LineEnd(text, i);
    } else if (c == '[' && (i == 0 || text[i - 1] == '\r')) {
      i = TagLineEnd(text, i);
    } else if (c == ' ' || c == '\r' || c == '\t') {
      ++i;
    } else {
      if (i < lastWord) onlyResult = false;
      if (IsDigit(c) && IsMoveNumber(text, i, number, side, from)) {
        return static_cast<std::ptrdiff_t>(i);
      }
      while (i < text.size() && IsDigit(text[i])) ++i;
      if (i < text.size() && !IsDigit(c)) ++i;
    }
  }
  return -1;
}

// The start of what follows the tag lines: the next line, or the rest of
// the last tag's line after its blank.
std::size_t AfterTags(std::string_view text, std::size_t end) {
  if (end < text.size() && (text[end] == '\r' || text[end] == ' ')) ++end;
  return std::min(end, text.size());
}

// Whether "[FEN" or "[Variant" stands anywhere in the text. Online exports
// put a "[" in the clock comment after every move, so the search looks for a
// "[" and the letter after it together, sixteen characters at a time.
bool HoldsStartTagName(std::string_view text) {
  const auto startsName = [text](std::size_t i) {
    const std::string_view rest = text.substr(i);
    return rest.starts_with("[FEN") || rest.starts_with("[Variant");
  };
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i bracket = _mm_set1_epi8('[');
  const __m128i f = _mm_set1_epi8('F');
  const __m128i v = _mm_set1_epi8('V');
  for (; i + 17 <= text.size(); i += 16) {
    const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i + 1));
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpeq_epi8(now, bracket),
                      _mm_or_si128(_mm_cmpeq_epi8(next, f), _mm_cmpeq_epi8(next, v)))));
    for (; mask != 0; mask &= mask - 1) {
      if (startsName(i + static_cast<std::size_t>(std::countr_zero(mask)))) return true;
    }
  }
#endif
  for (i = text.find('[', i); i != std::string_view::npos; i = text.find('[', i + 1)) {
    if (startsName(i)) return true;
  }
  return false;
}

std::string Normalized(std::string_view variant) {
  std::string name;
  for (const char c : variant) {
    if (c == ' ' || c == '-' || c == '_' || c == '\r') continue;
    name += AsciiUpper(c);
  }
  return name;
}

}  // namespace

StartTags ReadStartTags(std::string_view text) {
  StartTags tags;
  // Nearly every game has neither tag: one quick search tells.
  if (!HoldsStartTagName(text)) return tags;
  std::size_t p = 0;
  while (p < text.size()) {
    if (text[p] == '[') {
      const std::size_t close = TagEnd(text, p);
      const std::size_t end = close == 0 ? LineEnd(text, p) : close;
      TakeTag(text, p, end, tags);
      tags.end = end;
      p = end;
      // Another tag on the line, or the next line; otherwise the moves
      // follow on this one.
      if ((At(text, p) == ' ' && At(text, p + 1) == '[') || At(text, p) == '\r') {
        ++p;
      } else if (p < text.size()) {
        break;
      }
    } else if (text[p] == '{') {
      const std::size_t close = text.find('}', p);
      if (close == std::string_view::npos || (close + 1 < text.size() && text[close + 1] != '\r')) {
        break;
      }
      p = close + 2;
    } else {
      break;
    }
  }
  return tags;
}

GameRules RulesOfVariant(std::string_view variant) {
  const std::string name = Normalized(variant);
  static constexpr std::array<std::string_view, 8> kStandard = {
      "", "?", "STANDARD", "STANDARDCHESS", "CHESS", "NORMAL", "ORTHODOX", "FROMPOSITION"};
  static constexpr std::array<std::string_view, 4> kChess960 = {
      "CHESS960", "FISCHERANDOM", "FISCHERRANDOM", "FISCHERRANDOMCHESS"};
  if (std::find(kStandard.begin(), kStandard.end(), name) != kStandard.end()) {
    return GameRules::Standard;
  }
  if (std::find(kChess960.begin(), kChess960.end(), name) != kChess960.end()) {
    return GameRules::Chess960;
  }
  return GameRules::OtherVariant;
}

GameStart StartOfGame(std::string_view text) {
  const StartTags tags = ReadStartTags(text);
  GameStart start;
  if (!tags.hasFen) return start;
  start.setUp = true;
  FenPosition fen;
  std::string reason;
  if (ReadFen(FenText(tags.fen), fen, reason)) {
    start.moveNumber = fen.moveNumber;
    start.side = fen.side;
  }
  return start;
}

std::ptrdiff_t FindMovesStart(std::string_view text) {
  const StartTags tags = ReadStartTags(text);
  if (!tags.hasFen) return FindMoveOneOffset(text);
  // The moves never begin after the result token, which a tag that does not
  // close may hold.
  const std::size_t lastBlank = text.find_last_of(" \r");
  const std::size_t resultToken = lastBlank == std::string_view::npos ? 0 : lastBlank + 1;
  FenPosition fen;
  std::string reason;
  const bool other = tags.hasVariant && RulesOfVariant(tags.variant) == GameRules::OtherVariant;
  if (ReadFen(FenText(tags.fen), fen, reason)) {
    bool onlyResult = true;
    const std::ptrdiff_t moves =
        FindMoveNumber(text, tags.end, fen.moveNumber, fen.side, onlyResult);
    if (moves >= 0) return moves;
    if (onlyResult) return static_cast<std::ptrdiff_t>(resultToken);
    if (!other) return -1;
  }
  return static_cast<std::ptrdiff_t>(std::min(AfterTags(text, tags.end), resultToken));
}

bool SetUpGameStart(Position& position, std::string_view text, GameStart& start,
                    std::string& message, StartFailure& failure) {
  const StartTags tags = ReadStartTags(text);
  start = GameStart{};
  failure = StartFailure::None;
  const GameRules rules = tags.hasVariant ? RulesOfVariant(tags.variant) : GameRules::Standard;
  if (rules == GameRules::OtherVariant) {
    failure = StartFailure::OtherVariant;
    message = "Variant not replayed: " + std::string(tags.variant);
    return false;
  }
  if (!tags.hasFen) {
    position.Reset();
    position.chess960 = rules == GameRules::Chess960;
    return true;
  }
  const std::string fenText = FenText(tags.fen);
  FenPosition fen;
  std::string reason;
  if (!ReadFen(fenText, fen, reason)) {
    failure = StartFailure::BadPosition;
    message = FenRefusal(fenText, reason);
    return false;
  }
  position.SetUp(fen, rules == GameRules::Chess960 || fen.chess960);
  start = {true, fen.moveNumber, fen.side};
  return true;
}

}  // namespace zorvex
