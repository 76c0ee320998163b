#include "pgn/game_writer.h"

#include <string>

#include "pgn/result_tokens.h"

namespace zorvex {

namespace {

bool EndsAGame(std::string_view line, const std::string& allTokens) {
  ResultCode result = kNoResult;
  std::int16_t tokenLength = 0;
  return IsTerminatorLine(line, allTokens, result, tokenLength);
}

std::string_view LastWord(std::string_view line) {
  const std::size_t blank = line.rfind(' ');
  return blank == std::string_view::npos ? line : line.substr(blank + 1);
}

bool IsResultToken(std::string_view word) {
  for (const ResultToken& token : ResultTokens) {
    if (token.token == word) return true;
  }
  return false;
}

// Closing up the dots of a stored text can change which lines end a game: a
// result token joins the move number before it ('2. 1-0' is kept as
// '2.1-0'), or one forms inside a game ('0 .5' becomes '0.5'). A blank put
// back at that dot makes the line read as it did, and the reader closes it up
// again, so the saved game reads back as the same stored game. Appends the
// line so written to out.
void AppendAsReadBack(std::string& out, std::string_view line, bool last,
                      const std::string& allTokens) {
  std::size_t blankAt = std::string_view::npos;
  if (EndsAGame(line, allTokens) != last) {
    const std::string_view word = LastWord(line);
    const std::size_t wordStart = line.size() - word.size();
    if (!last) {
      const std::size_t dot = word.find('.');
      if (dot != std::string_view::npos) blankAt = wordStart + dot;
    } else {
      for (std::size_t dot = word.find('.'); dot != std::string_view::npos;
           dot = word.find('.', dot + 1)) {
        if (IsResultToken(word.substr(dot + 1))) {
          blankAt = wordStart + dot + 1;
          break;
        }
      }
    }
  }
  if (blankAt == std::string_view::npos) {
    out.append(line);
    return;
  }
  out.append(line.substr(0, blankAt)).push_back(' ');
  out.append(line.substr(blankAt));
}

}  // namespace

IOResult WriteGame(TextFile& file, std::string_view text) {
  std::string out;
  AppendGameText(out, text);
  return file.Write(out);
}

void AppendGameText(std::string& out, std::string_view text) {
  static const std::string allTokens = BuildAllTokens();
  constexpr std::string_view kLineEnd = "\r\n";
  out.append(kLineEnd);
  bool gapWritten = false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t cr = text.find('\r', start);
    const std::string_view line = text.substr(start, cr - start);
    AppendAsReadBack(out, line, cr == std::string_view::npos, allTokens);
    out.append(kLineEnd);
    if (cr == std::string_view::npos) break;
    start = cr + 1;
    const bool movesFollowTags = line.ends_with(']') && start < text.size() && text[start] == '1';
    if (movesFollowTags && !gapWritten) {
      out.append(kLineEnd);
      gapWritten = true;
    }
  }
}

}  // namespace zorvex
