#include "pgn/game_writer.h"

#include "errors/termination.h"

namespace zorvex {

void WriteGame(TextFile& file, std::string_view text) {
  WriteGameText(file, text);
  CheckIOResult(kWriteGameCheck);
}

void WriteGameText(TextFile& file, std::string_view text) {
  file.WriteLineEnd();
  bool gapWritten = false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t cr = text.find('\r', start);
    const std::string_view line = text.substr(start, cr - start);
    file.Write(line);
    file.WriteLineEnd();
    if (cr == std::string_view::npos) break;
    start = cr + 1;
    const bool movesFollowTags = line.ends_with(']') && start < text.size() && text[start] == '1';
    if (movesFollowTags && !gapWritten) {
      file.WriteLineEnd();
      gapWritten = true;
    }
  }
}

}  // namespace zorvex
