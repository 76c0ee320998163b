/*
 * Translates between the window's settings and the texts of a settings store, under fixed keys.
 * The Note methods write a setting as it is taken, and the Restore methods and getters read it
 * back in a later run. Use has to come first: without a store, reads give empty results or leave
 * their arguments alone, and writes do nothing. Sort settings go through the dialog's own
 * validation on their way back, and file names are normalised before they are noted.
 */
#include "ui/window_memory.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "ui/sort_dialog.h"

namespace zorvex::ui {

namespace fs = std::filesystem;

namespace {

// The keys are the link to what earlier runs stored: under a changed key, the old value is no
// longer found.
constexpr std::string_view kRecentFiles = "recent/files";
constexpr std::string_view kOpenFolder = "dialogs/openFolder";
constexpr std::string_view kSaveFolder = "dialogs/saveFolder";
constexpr std::string_view kSortFrom = "sort/from";
constexpr std::string_view kSortTo = "sort/to";
constexpr std::string_view kSortOnOpen = "sort/sortOnOpen";
constexpr std::string_view kSortBack = "sort/sortBack";
constexpr std::string_view kDropBlue = "colors/dropBlue";
constexpr std::string_view kDropGreen = "colors/dropGreen";
constexpr std::string_view kDropRed = "colors/dropRed";
constexpr std::string_view kFirstStartOffered = "start/sampleOffered";

// Normalises the name first, so that a bare file name still yields a full folder and not an empty
// one.
std::string FolderOf(const std::string& fileName) {
  return fs::path(RememberedName(fileName)).parent_path().string();
}

const char* Flag(bool on) { return on ? "true" : "false"; }

// A value that is no flag leaves the setting as it was.
void ReadFlag(const SettingsStore& store, std::string_view key, bool& flag) {
  // A missing value equals neither text, so it too leaves the flag unchanged.
  const std::optional<std::string> value = store.Value(key);
  if (value == "true") flag = true;
  if (value == "false") flag = false;
}

}  // namespace

std::string RememberedName(const std::string& fileName) {
  // With an error code passed in, a path that cannot be made absolute is reported here instead of
  // thrown, and the name is then only normalised as given.
  std::error_code error;
  const fs::path absolute = fs::absolute(fileName, error);
  return (error ? fs::path(fileName) : absolute).lexically_normal().string();
}

std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& name) {
  // Removing before inserting moves a known file instead of doubling it: b noted on a, b, c gives
  // b, a, c. A ninth file pushes out the last.
  files.erase(std::remove(files.begin(), files.end(), name), files.end());
  files.insert(files.begin(), name);
  if (files.size() > kRecentFilesMax) files.resize(kRecentFilesMax);
  return files;
}

bool WindowMemory::FirstStart() const { return store_ != nullptr && store_->Empty(); }

void WindowMemory::NoteFirstStartOffer() {
  // Any stored value ends the first start, because FirstStart asks whether the store is empty.
  if (store_ != nullptr) store_->SetValue(kFirstStartOffered, "true");
}

std::vector<std::string> WindowMemory::RecentFiles() const {
  if (store_ == nullptr) return {};
  std::vector<std::string> files = store_->List(kRecentFiles);
  // A list edited by hand is shown as the menu can hold it.
  std::vector<std::string> kept;
  // Skips empty names and keeps the first of equal ones, so the latest place in the list wins.
  for (const std::string& file : files) {
    if (!file.empty() && std::find(kept.begin(), kept.end(), file) == kept.end()) {
      kept.push_back(file);
    }
  }
  // Cut only after the filtering, so that duplicates and empty names take no place from real
  // files.
  if (kept.size() > kRecentFilesMax) kept.resize(kRecentFilesMax);
  return kept;
}

void WindowMemory::NoteOpened(const std::string& fileName) {
  if (store_ == nullptr) return;
  store_->SetList(kRecentFiles, WithRecentFile(RecentFiles(), RememberedName(fileName)));
  store_->SetValue(kOpenFolder, FolderOf(fileName));
}

void WindowMemory::DropRecentFile(const std::string& fileName) {
  if (store_ == nullptr) return;
  std::vector<std::string> files = RecentFiles();
  // Compares the name as given, so it has to be spelled as RecentFiles returns it. The list
  // written back is also the filtered one.
  files.erase(std::remove(files.begin(), files.end(), fileName), files.end());
  store_->SetList(kRecentFiles, files);
}

std::string WindowMemory::OpenFolder() const {
  return store_ == nullptr ? std::string() : store_->Value(kOpenFolder).value_or("");
}

std::string WindowMemory::SaveFolder() const {
  return store_ == nullptr ? std::string() : store_->Value(kSaveFolder).value_or("");
}

void WindowMemory::NoteSaveFolder(const std::string& fileName) {
  if (store_ != nullptr) store_->SetValue(kSaveFolder, FolderOf(fileName));
}

void WindowMemory::RestoreSortSettings(SortTransfer& transfer, ListState& state) const {
  if (store_ == nullptr) return;
  const std::optional<std::string> from = store_->Value(kSortFrom);
  const std::optional<std::string> to = store_->Value(kSortTo);
  // With none of the four values stored, the state must stay untouched, and ApplySortTransfer
  // would overwrite it from the record.
  if (!from && !to && !store_->Value(kSortOnOpen) && !store_->Value(kSortBack)) return;
  // Starts from the present record, so a value missing from the store keeps its present setting.
  SortTransfer stored = transfer;
  if (from) stored.fromText = *from;
  if (to) stored.toText = *to;
  bool onOpen = stored.sortOnOpenCheck == 1;
  bool back = stored.sortBackCheck == 1;
  ReadFlag(*store_, kSortOnOpen, onOpen);
  ReadFlag(*store_, kSortBack, back);
  stored.sortOnOpenCheck = onOpen ? 1 : 0;
  stored.sortBackCheck = back ? 1 : 0;
  ApplySortTransfer(stored, state);
  // Copied after the validation, which may have rewritten the texts, so that record and state
  // agree.
  transfer = stored;
}

void WindowMemory::NoteSortSettings(const SortTransfer& transfer) {
  if (store_ == nullptr) return;
  store_->SetValue(kSortFrom, transfer.fromText);
  store_->SetValue(kSortTo, transfer.toText);
  store_->SetValue(kSortOnOpen, Flag(transfer.sortOnOpenCheck == 1));
  store_->SetValue(kSortBack, Flag(transfer.sortBackCheck == 1));
}

void WindowMemory::RestoreColourFilters(ColourFilters& filters) const {
  if (store_ == nullptr) return;
  ReadFlag(*store_, kDropBlue, filters.dropBlue);
  ReadFlag(*store_, kDropGreen, filters.dropGreen);
  ReadFlag(*store_, kDropRed, filters.dropRed);
  // Not stored but derived: full colours hold exactly when no channel is dropped.
  filters.fullColours = !filters.dropBlue && !filters.dropGreen && !filters.dropRed;
}

void WindowMemory::NoteColourFilters(const ColourFilters& filters) {
  if (store_ == nullptr) return;
  store_->SetValue(kDropBlue, Flag(filters.dropBlue));
  store_->SetValue(kDropGreen, Flag(filters.dropGreen));
  store_->SetValue(kDropRed, Flag(filters.dropRed));
}

}  // namespace zorvex::ui
