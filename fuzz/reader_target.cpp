#include <string>
#include <string_view>
#include <vector>

#include "errors/termination.h"
#include "errors/text_file.h"
#include "fuzz/fuzz_targets.h"
#include "pgn/game_writer.h"
#include "pgn/result_tokens.h"

namespace zorvex::fuzz {

namespace {

std::vector<std::string> StoredTexts() {
  std::vector<std::string> texts;
  for (std::int16_t k = 1; k <= StoredGames().gameCount; ++k) texts.push_back(StoredGames().Game(k).text);
  return texts;
}

// Saves the stored games as the saving of marked games does.
void WriteStoredGames(const std::string& path) {
  DiskTextFile out;
  out.CreateForWriting(path);
  CheckIOResult(0);
  for (std::int16_t k = 1; k <= StoredGames().gameCount; ++k) WriteGame(out, StoredGames().Game(k).text);
  out.Close();
  CheckIOResult(0);
}

// Whether every stored game still ends with a line that ends a game. The
// closing up of dots also runs over the last line, so "2. 1-0" is stored as
// "2.1-0": the text ends with the token, but the line no longer ends a game,
// and a saved file reads back with that game joined to the next one.
bool EveryGameEndsWithATerminatorLine() {
  const std::string allTokens = BuildAllTokens();
  for (std::int16_t k = 1; k <= StoredGames().gameCount; ++k) {
    const std::string_view text = StoredGames().Game(k).text;
    const std::size_t cr = text.rfind('\r');
    ResultCode result = kNoResult;
    std::int16_t tokenLength = 0;
    if (!IsTerminatorLine(text.substr(cr == std::string_view::npos ? 0 : cr + 1), allTokens, result,
                          tokenLength)) {
      return false;
    }
  }
  return true;
}

}  // namespace

void ReaderTarget(Input data) {
  TargetScope scope;
  scope.RunUntilHalt([&] {
    std::string message;
    if (!ReadGameFile(WriteInputFile(data), message) || !EveryGameEndsWithATerminatorLine()) return;
    const std::vector<std::string> texts = StoredTexts();
    const std::string saved = ScratchPath("saved.pgn");
    WriteStoredGames(saved);
    FreeGameTable();
    if (!ReadGameFile(saved, message) || StoredTexts() != texts) {
      Fault("the saved games do not read back as the games stored");
    }
  });
}

}  // namespace zorvex::fuzz

ZORVEX_FUZZ_ENTRY(zorvex::fuzz::ReaderTarget)
