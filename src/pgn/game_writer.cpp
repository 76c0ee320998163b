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
// again, so the saved game reads back as the same stored game.
std::string AsReadBack(std::string_view line, bool last, const std::string& allTokens) {
  std::string written(line);
  if (EndsAGame(line, allTokens) == last) return written;
  const std::string_view word = LastWord(line);
  const std::size_t wordStart = line.size() - word.size();
  if (!last) {
    const std::size_t dot = word.find('.');
    if (dot != std::string_view::npos) written.insert(wordStart + dot, " ");
    return written;
  }
  for (std::size_t dot = word.find('.'); dot != std::string_view::npos;
       dot = word.find('.', dot + 1)) {
    if (IsResultToken(word.substr(dot + 1))) {
      written.insert(wordStart + dot + 1, " ");
      break;
    }
  }
  return written;
}

// The line and its line end; writing stops at a failure.
IOResult WriteLine(TextFile& file, std::string_view line) {
  const IOResult written = file.Write(line);
  return written.Ok() ? file.WriteLineEnd() : written;
}

}  // namespace

IOResult WriteGame(TextFile& file, std::string_view text) {
  static const std::string allTokens = BuildAllTokens();
  IOResult written = file.WriteLineEnd();
  bool gapWritten = false;
  std::size_t start = 0;
  while (written.Ok()) {
    const std::size_t cr = text.find('\r', start);
    const std::string_view line = text.substr(start, cr - start);
    written = WriteLine(file, AsReadBack(line, cr == std::string_view::npos, allTokens));
    if (cr == std::string_view::npos) break;
    start = cr + 1;
    const bool movesFollowTags = line.ends_with(']') && start < text.size() && text[start] == '1';
    if (movesFollowTags && !gapWritten && written.Ok()) {
      written = file.WriteLineEnd();
      gapWritten = true;
    }
  }
  return written;
}

}  // namespace zorvex
