/*
 * Passes text on to a real stdio file, cutting a write short where the bytes still left under the
 * limit run out.
 */
#include "support/full_disk_file.h"

#include <algorithm>

namespace zorvex::testing {

FullDiskFile::~FullDiskFile() {
  if (file_ != nullptr) std::fclose(file_);
}

int FullDiskFile::DoCreateForWriting(const std::string& name) {
  file_ = std::fopen(name.c_str(), "wb");
  return file_ != nullptr ? 0 : 2;
}

int FullDiskFile::DoClose() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  return 0;
}

int FullDiskFile::DoWrite(std::string_view text) {
  // With failAfter_ 10 and written_ 8, a text of 5 bytes keeps 2 and returns kNoSpace, while one
  // of 2 bytes succeeds.
  const std::size_t room = failAfter_ - std::min(failAfter_, written_);
  const std::size_t kept = std::min(room, text.size());
  std::fwrite(text.data(), 1, kept, file_);
  std::fflush(file_);
  written_ += kept;
  return kept < text.size() ? kNoSpace : 0;
}

}  // namespace zorvex::testing
