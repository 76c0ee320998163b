/*
 * Sets and tests the marks of the listed rows and writes the marked games out through a
 * replacement file. Saving is a chain of early exits: there must be an open file and a mark, then
 * the user may refuse an overwrite, then the target must be changeable, and only after that is a
 * game written. The save state carries the outcome to the next call: needSaveName is set when the
 * user refuses and cleared once the replacement has succeeded.
 */
#include "gamelist/marking.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "pgn/game_writer.h"
#include "program/termination.h"
#include "text/file_replacement.h"

namespace zorvex {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kShownNameMax = 80;

std::string Shown(const std::string& name) { return name.substr(0, kShownNameMax); }

bool FileExists(const std::string& name) {
  DiskTextFile probe(DiskTextFile::Source::Named, DiskTextFile::Bytes::AsStored);
  const bool exists = probe.OpenForReading(name).Ok();
  if (exists) static_cast<void>(probe.Close());
  return exists;
}

// An existing file we may not change counts as one we cannot write, even
// though its folder would let us replace it.
bool MayReplace(const std::string& name) {
  std::error_code error;
  // A failed query also yields false here, so such a name passes and Create() has to decide.
  if (!fs::exists(name, error)) return true;
  // Mode "r+b" asks for write access without truncating; a "w" mode would empty the earlier file
  // during the test.
  std::FILE* file = std::fopen(name.c_str(), "r+b");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

bool AskOverwrite(SaveState& state, ListWindow& window) {
  if (!FileExists(state.saveFileName)) return true;
  const MessageAnswer answer = window.ShowMessage(
      "Overwrite existing " + Shown(state.saveFileName) + "?", "Note", MessageButtons::OkCancel);
  if (answer == MessageAnswer::Ok) return true;
  state.needSaveName = true;
  return false;
}

void CannotWrite(const std::string& name, ListWindow& window) {
  window.ShowMessage("Cannot write to file " + Shown(name), "Error", MessageButtons::Ok);
}

}  // namespace

void SetAllMarks(GameList& list, std::uint8_t marked) {
  for (int row = 1; row <= list.state.count; ++row) list.Row(row).marked = marked;
}

bool AnyMarked(const GameList& list) {
  for (int row = 1; row <= list.state.count; ++row) {
    if (list.Row(row).marked != 0) return true;
  }
  return false;
}

void SaveMarked(const GameList& list, bool askOverwrite, SaveState& state, ListWindow& window,
                const TextFileMaker& makeFile) {
  if (!state.fileOpen || !AnyMarked(list)) {
    window.ShowMessage("There are no marked games", "Note", MessageButtons::Ok);
    return;
  }
  if (askOverwrite && !AskOverwrite(state, window)) return;

  const std::string& name = state.saveFileName;
  const auto check = [&name](IOResult result) {
    if (!result.Ok()) {
      CheckIOResult(kWriteGameCheck, result.Code(), name + ": " + IOFailureReason(result.Code()));
    }
  };
  TextFileReplacement replacement(name, makeFile);
  if (!MayReplace(name) || !replacement.Create().Ok()) return CannotWrite(name, window);
  // A failed write (or close) is reported in the report dialog, which ends
  // the program; the earlier file stays as it was.
  for (int row = 1; row <= list.state.count; ++row) {
    // Sorting exchanges rows but not stored games, so gameNumber is what leads from a row back to
    // its text.
    const GameEntry& entry = list.Row(row);
    if (entry.marked == 0) continue;
    check(replacement.CheckWritten(
        WriteGame(replacement.File(), list.games.Game(entry.gameNumber).text)));
  }
  // Buffered output may fail only at the close, so this is checked before Replace() gives up the
  // earlier file.
  check(replacement.Close());
  if (!replacement.Replace()) return CannotWrite(name, window);
  state.needSaveName = false;
}

}  // namespace zorvex
