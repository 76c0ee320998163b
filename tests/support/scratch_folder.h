#pragma once
// A scratch folder of the test's own, under the test temporary folder.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorvex::testing {

// Removed with its contents at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string Path(std::string_view name) const { return (path_ / name).string(); }
  std::string Folder() const { return path_.string(); }
  // The names of the files it holds.
  std::vector<std::string> Names() const;
  // Writes a file of `count` games "1.e4 e5 *", each with its number as its
  // Event; returns its path.
  std::string ShortGames(int count) const;

 private:
  std::filesystem::path path_;
};

}  // namespace zorvex::testing
