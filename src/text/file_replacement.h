#pragma once
// Writing a file so that a failure on the way leaves nothing half written:
// the contents go to a new file beside the named one, hidden and marked
// temporary (".<name>.<random>.tmp"), which takes the name only once it is
// complete. It then replaces a file of that name and takes over its
// permissions; until then an earlier file stays as it was.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "text/text_file.h"

namespace zorvex {

// write is given the new file's name and tells whether it wrote the whole
// contents there. False when it did not, or when the new file could not take
// the target's name; the new file is removed then.
bool ReplaceFile(const std::string& target, const std::function<bool(const std::string&)>& write);

// The same for a text written through the file layer, piece by piece.
class TextFileReplacement {
 public:
  // The text goes through makeFile's file; a failed write is reported by the
  // output check with the place number `where`.
  TextFileReplacement(const std::string& target, const TextFileMaker& makeFile, std::int16_t where);

  // Creates the new file; false when it cannot be (the failure has been read,
  // and CreateFailure gives its code).
  bool Create();
  int CreateFailure() const { return createFailure_; }
  TextFile& File() { return *file_; }
  // Told the code of a failed write before the output check ends the program
  // (a command line names the system's reason there).
  void OnWriteFailure(std::function<void(int code)> tell) { tellFailure_ = std::move(tell); }
  // After each piece written: a failure of the file layer closes and removes
  // the new file, then the output check reports it and the program ends.
  void CheckWritten();
  // Closes the new file, with a failure ending the program as in
  // CheckWritten, and gives it the target's name. False when that fails.
  bool Finish();
  // Closes and removes the new file: the target stays as it was.
  void Discard();

 private:
  std::string target_;
  std::string temporary_;
  std::unique_ptr<TextFile> file_;
  std::int16_t where_;
  int createFailure_ = 0;
  std::function<void(int code)> tellFailure_;
};

// Whether the two names lead to the same file (also through links or
// different spellings of the path).
bool SameFile(const std::string& first, const std::string& second);

}  // namespace zorvex
