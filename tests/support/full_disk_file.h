#pragma once
// A text file on disk for tests of the saving paths: it fails like a full
// disk once `failAfter` bytes have been written (code 28, "no space left on
// device"), keeping the bytes up to the limit in the file.

#include <cstddef>
#include <cstdio>

#include "text/text_file.h"

namespace zorvex::testing {

class FullDiskFile final : public TextFile {
 public:
  static constexpr int kNoSpace = 28;

  explicit FullDiskFile(std::size_t failAfter) : failAfter_(failAfter) {}
  ~FullDiskFile() override;

 protected:
  // Only writing is provided.
  int DoOpenForReading(const std::string&, bool&) override { return 2; }
  int DoCreateForWriting(const std::string& name) override;
  int DoClose() override;
  int DoReadLine(std::size_t, std::string_view&, bool&) override { return kIONotOpenForInput; }
  int DoWrite(std::string_view text) override;

 private:
  std::size_t failAfter_;
  std::size_t written_ = 0;
  std::FILE* file_ = nullptr;
};

}  // namespace zorvex::testing
