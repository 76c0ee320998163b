/*
 * Reads the input with the program's reader and with ReadReference, and faults on any difference
 * in the answer, the message, the console text or the stored games. When games were stored, it
 * then writes them to a second file and reads that back, expecting the same texts in the same
 * order.
 */
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "fuzz/reference_reader.h"
#include "pgn/game_writer.h"
#include "program/termination.h"
#include "text/text_file.h"

namespace zorvex::fuzz {

namespace {

// Returns copies that own their characters, so they can still be compared after the store has been
// read into again.
std::vector<std::string> StoredTexts(const GameStore& games) {
  std::vector<std::string> texts;
  for (std::int64_t k = 1; k <= games.Count(); ++k) texts.emplace_back(games.Game(k).text);
  return texts;
}

// Saves the stored games as the saving of marked games does.
void WriteStoredGames(const GameStore& games, const std::string& path) {
  DiskTextFile out;
  CheckIOResult(0, out.CreateForWriting(path).Code());
  for (std::int64_t k = 1; k <= games.Count(); ++k)
    CheckIOResult(kWriteGameCheck, WriteGame(out, games.Game(k).text).Code());
  CheckIOResult(0, out.Close().Code());
}

void CompareWithReference(Input data, const std::string& path, const GameStore& games, bool stored,
                          const std::string& message, const std::string& transcript) {
  const ReferenceReading reference =
      ReadReference(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
  // An empty file is judged by its message alone, since the reference has no games or notices to
  // set against the reader's.
  if (reference.empty) {
    if (message != "File " + path + " does not hold any games")
      Fault("an empty file read otherwise");
    return;
  }
  // Agreement means the two values are opposites, so equal ones are the fault: true and true is a
  // successful read without reference games, false and false a failed read where the reference has
  // some.
  if (stored == reference.games.empty()) Fault("the reader and the reference disagree on the open");
  if (!stored && message != "No games to get") Fault("a file without games read otherwise");
  if (transcript != reference.transcript) Fault("the reader's notices differ from the reference's");
  if (static_cast<std::size_t>(games.Count()) != reference.games.size()) {
    Fault("the reader stored another number of games than the reference");
  }
  for (std::int64_t k = 1; k <= games.Count(); ++k) {
    const GameView& game = games.Game(k);
    // The store counts from 1 and the vector from 0, so game 1 is compared with element 0.
    const ReferenceGame& expected = reference.games[static_cast<std::size_t>(k - 1)];
    if (game.text != expected.text || game.moveOneOffset != expected.moveOneOffset ||
        game.moveTextLength != expected.moveTextLength || game.result != expected.result) {
      Fault("stored game " + std::to_string(k) + " differs from the reference's");
    }
  }
}

}  // namespace

void ReaderTarget(Input data) {
  TargetScope scope;
  scope.RunUntilHalt([&] {
    std::string message;
    const std::string path = WriteInputFile(data);
    // Cleared just before the read, so that the transcript compared below holds only this read's
    // notices.
    scope.Console().ClearTranscript();
    GameStore games;
    const bool stored = ReadGameFile(path, games, message);
    CompareWithReference(data, path, games, stored, message, scope.Console().Transcript());
    if (!stored) return;
    const std::vector<std::string> texts = StoredTexts(games);
    const std::string saved = ScratchPath("saved.pgn");
    WriteStoredGames(games, saved);
    if (!ReadGameFile(saved, games, message) || StoredTexts(games) != texts) {
      Fault("the saved games do not read back as the games stored");
    }
  });
}

}  // namespace zorvex::fuzz

ZORVEX_FUZZ_ENTRY(zorvex::fuzz::ReaderTarget)
