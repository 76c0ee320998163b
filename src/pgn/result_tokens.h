#pragma once
// The result tokens that end a game in a game file, and the test of the line
// that ends a game.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvex {

// A game's result: 0 none ("*"), 1 White won, 2 draw, 3 Black won.
using ResultCode = std::int16_t;
inline constexpr ResultCode kNoResult = 0;
inline constexpr ResultCode kWhiteWon = 1;
inline constexpr ResultCode kDrawn = 2;
inline constexpr ResultCode kBlackWon = 3;

struct ResultToken {
  std::string_view token;
  ResultCode code;
};

inline constexpr std::size_t kMaxResultTokenLength = 7;

// Searched in this order; compared byte for byte, case-sensitively. Rows 15
// and 16 are the Windows ANSI bytes of the half-half and the guillemet draws.
inline constexpr std::array<ResultToken, 18> ResultTokens = {{
    {"1-0", kWhiteWon},
    {"1/2-1/2", kDrawn},
    {"1/2", kDrawn},
    {"0-1", kBlackWon},
    {"(1-0)", kWhiteWon},
    {"(0-1)", kBlackWon},
    {"(draw)", kDrawn},
    {"1:0", kWhiteWon},
    {"0:1", kBlackWon},
    {"0.5", kDrawn},
    {"(DRAW)", kDrawn},
    {"*", kNoResult},
    {"DRAW", kDrawn},
    {"Draw", kDrawn},
    {"\xBD-\xBD", kDrawn},
    {"\xAB-\xBB", kDrawn},
    {"+-+", kDrawn},
    {"4:4", kDrawn},
}};

// By byte value, whether a token begins with it (or, with last, ends with
// it): a word that begins or ends otherwise is no token.
constexpr std::array<bool, 256> TokenCharacters(bool last) {
  std::array<bool, 256> found{};
  for (const ResultToken& row : ResultTokens) {
    found[static_cast<unsigned char>(last ? row.token.back() : row.token.front())] = true;
  }
  return found;
}
inline constexpr std::array<bool, 256> kResultTokenStarts = TokenCharacters(false);
inline constexpr std::array<bool, 256> kResultTokenEnds = TokenCharacters(true);

// The concatenation of the tokens in table order (68 characters): a word that
// does not occur in it cannot be a token.
std::string BuildAllTokens();

// The rest of IsTerminatorLine, once it has set result to kNoResult, for a
// line whose last character ends a token.
bool EndsWithResultToken(std::string_view line, std::string_view allTokens, ResultCode& result,
                         std::int16_t& tokenLength);

// Whether a blank-normalised line ends a game: it does not end with "]" and
// its last word (after its last blank, or the whole line) is one of the
// tokens. On true, result and tokenLength describe the token; on false result
// is kNoResult. Most lines fail at their last character, here.
inline bool IsTerminatorLine(std::string_view line, std::string_view allTokens, ResultCode& result,
                             std::int16_t& tokenLength) {
  result = kNoResult;
  if (line.empty() || !kResultTokenEnds[static_cast<unsigned char>(line.back())]) return false;
  return EndsWithResultToken(line, allTokens, result, tokenLength);
}

// Whether a line as it stands in the file ends a game once the reader has
// blank-normalised it: normalising keeps its last word (blanks being spaces
// and tabs) and drops the blanks after it, and IsTerminatorLine looks no
// further than that word.
inline bool LineEndsAGame(std::string_view line, std::string_view allTokens) {
  std::size_t end = line.size();
  while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
  std::size_t start = end;
  while (start > 0 && line[start - 1] != ' ' && line[start - 1] != '\t') --start;
  ResultCode result = kNoResult;
  std::int16_t tokenLength = 0;
  return IsTerminatorLine(line.substr(start, end - start), allTokens, result, tokenLength);
}

}  // namespace zorvex
