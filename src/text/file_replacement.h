#pragma once
// Writing a file so that a failure on the way leaves nothing half written:
// the contents go to a new file beside the named one, hidden and marked
// temporary (".<name>.<random>.tmp"), which takes the name only once it is
// complete. It then replaces a file of that name and takes over its
// permissions; until then an earlier file stays as it was. A new file that
// is still being written is known to RemoveUnfinishedFiles, so that a
// program ended early does not leave it behind. A target that is no regular
// file (a device such as /dev/null, a pipe) is written in place.

#include <functional>
#include <memory>
#include <string>

#include "text/text_file.h"

namespace zorvex {

// write is given the new file's name and tells whether it wrote the whole
// contents there. False when it did not, or when the new file could not take
// the target's name; the new file is removed then.
bool ReplaceFile(const std::string& target, const std::function<bool(const std::string&)>& write);

// The same for a text written through the file layer, piece by piece. A
// failure of the file is handed back with the new file removed: the caller
// reports it.
class TextFileReplacement {
 public:
  // The text goes through makeFile's file.
  TextFileReplacement(const std::string& target, const TextFileMaker& makeFile);

  // Creates the new file.
  IOResult Create();
  TextFile& File() { return *file_; }
  // Takes the result of a piece written to File(); a failure closes and
  // removes the new file, and is returned.
  IOResult CheckWritten(IOResult written);
  // Closes the new file, where the last writes reach the disk; a failure is
  // returned as CheckWritten returns one.
  IOResult Close();
  // Gives the closed new file the target's name; false when that fails (the
  // new file is removed then).
  bool Replace();
  // Closes and removes the new file: the target stays as it was.
  void Discard();

  TextFileReplacement(const TextFileReplacement&) = delete;
  TextFileReplacement& operator=(const TextFileReplacement&) = delete;
  ~TextFileReplacement();

 private:
  std::string target_;
  // The target is written as it is (WrittenInPlace).
  bool inPlace_ = false;
  std::string temporary_;
  int slot_ = -1;
  std::unique_ptr<TextFile> file_;
};

// Removes every new file that has not yet taken its name, from whichever
// thread. Reads fixed storage only and calls only std::remove, so that a
// signal handler or an exit hook may call it.
void RemoveUnfinishedFiles() noexcept;

// Whether the two names lead to the same file (also through links or
// different spellings of the path).
bool SameFile(const std::string& first, const std::string& second);

}  // namespace zorvex
