/*
 * Joins the result tokens into one string and finds the token that a line's last word is, ruling
 * most words out by cheap tests before it compares the table's rows.
 */
#include "pgn/result_tokens.h"

#include <algorithm>

namespace zorvex {

std::string BuildAllTokens() {
  std::string all;
  for (const ResultToken& row : ResultTokens) all.append(row.token);
  return all;
}

bool EndsWithResultToken(std::string_view line, std::string_view allTokens, ResultCode& result,
                         std::int16_t& tokenLength) {
  // A last word that fits a token lies, with the blank before it, in the
  // last kMaxResultTokenLength + 1 characters.
  const std::string_view tail =
      line.substr(line.size() - std::min(line.size(), kMaxResultTokenLength + 1));
  const std::size_t lastBlank = tail.rfind(' ');
  if (lastBlank == std::string_view::npos && tail.size() < line.size()) return false;
  const std::string_view word =
      lastBlank == std::string_view::npos ? tail : tail.substr(lastBlank + 1);
  // The word is not empty: the caller has checked that the line's last character ends a token, so
  // it is no blank. The joined string only rules words out; '1-01/2' occurs in it across two
  // neighbouring tokens, so the loop below decides.
  if (!kResultTokenStarts[static_cast<unsigned char>(word.front())] ||
      allTokens.find(word) == std::string_view::npos) {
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
