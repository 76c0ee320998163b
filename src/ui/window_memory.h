#pragma once
// What the main window remembers between runs, kept in a settings store: the
// files opened last (the recent files of the File menu), the folders the
// open and save dialogs were last left in, what OK in Sort Settings took and
// the colour filters. Without a store, or with an empty one, the window
// starts as it always has.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gamelist/game_list.h"
#include "ui/cell_colours.h"
#include "ui/settings_store.h"
#include "ui/sort_transfer.h"

namespace zorvex::ui {

inline constexpr std::size_t kRecentFilesMax = 8;
// The command of recent file i (0 = the latest) is kRecentFileCommand + i.
inline constexpr std::int16_t kRecentFileCommand = 24351;

// A file name as it is remembered: absolute, in normal form, so that the
// same file is listed once and opens from any folder.
std::string RememberedName(const std::string& fileName);

// The list with the file first, once, and at most kRecentFilesMax files.
std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& name);

class WindowMemory {
 public:
  void Use(SettingsStore& store) { store_ = &store; }
  bool InUse() const { return store_ != nullptr; }

  // A store is in use and holds nothing yet.
  bool FirstStart() const;
  // The first start is over, whatever the user answered to its offer.
  void NoteFirstStartOffer();

  // The latest first.
  std::vector<std::string> RecentFiles() const;
  // Lists the file first; its folder is where the open dialog starts.
  void NoteOpened(const std::string& fileName);
  void DropRecentFile(const std::string& fileName);

  // Empty while none was noted.
  std::string OpenFolder() const;
  std::string SaveFolder() const;
  void NoteSaveFolder(const std::string& fileName);

  // The record OK in Sort Settings took last, and the list's settings from
  // it, validated as the dialog's OK validates them; as they are when none
  // was stored.
  void RestoreSortSettings(SortTransfer& transfer, ListState& state) const;
  void NoteSortSettings(const SortTransfer& transfer);

  void RestoreColourFilters(ColourFilters& filters) const;
  void NoteColourFilters(const ColourFilters& filters);

 private:
  SettingsStore* store_ = nullptr;
};

}  // namespace zorvex::ui
