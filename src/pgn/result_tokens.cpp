#include "pgn/result_tokens.h"

namespace zorvex {

std::string BuildAllTokens() {
  std::string all;
  for (const ResultToken& row : ResultTokens) all.append(row.token);
  return all;
}

bool IsTerminatorLine(std::string_view line, std::string_view allTokens, ResultCode& result,
                      std::int16_t& tokenLength) {
  result = kNoResult;
  if (line.empty() || line.back() == ']') return false;
  const std::size_t lastBlank = line.rfind(' ');
  const std::string_view word =
      lastBlank == std::string_view::npos ? line : line.substr(lastBlank + 1);
  if (word.size() > kMaxResultTokenLength || allTokens.find(word) == std::string_view::npos) {
    return false;
  }
  for (const ResultToken& row : ResultTokens) {
    if (row.token == word) {
      result = row.code;
      tokenLength = static_cast<std::int16_t>(word.size());
      return true;
    }
  }
  return false;
}

}  // namespace zorvex
