#pragma once
// Marks on the listed games and the saving of the marked games, in display
// order, to a PGN file.

#include <cstdint>
#include <string>

#include "gamelist/game_list.h"
#include "gamelist/list_window.h"
#include "text/text_file.h"

namespace zorvex {

// Sets (1) or clears (0) the mark of rows 1..count.
void SetAllMarks(GameList& list, std::uint8_t marked);
// True when at least one of rows 1..count is marked.
bool AnyMarked(const GameList& list);

// The main window's save state.
struct SaveState {
  bool fileOpen = false;
  // "Save marked" must first ask for a file name.
  bool needSaveName = true;
  std::string saveFileName;
};

// Writes the stored texts of the marked games, in display order, to
// state.saveFileName. With askOverwrite, an existing file is replaced only
// when the user confirms. The games go to a new file beside the named one,
// which replaces it only once every game has been written and the file
// closed: a failure on the way leaves the earlier file as it was. A failed
// write ends the program through the output check (614) after the new file
// has been removed.
void SaveMarked(const GameList& list, bool askOverwrite, SaveState& state, ListWindow& window,
                const TextFileMaker& makeFile = {});

}  // namespace zorvex
