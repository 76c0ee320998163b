#pragma once
// A text file for tests of the writing paths: keeps what is written in memory
// and fails like a full disk once `failAfter` bytes have been written. The
// write that crosses the limit keeps the bytes up to it and fails with
// `code`; the file then keeps that failure (text_file.h).

#include <cstddef>
#include <string>

#include "text/text_file.h"

namespace zorvex::testing {

class FailingTextFile final : public TextFile {
 public:
  explicit FailingTextFile(std::size_t failAfter, int code = kIOWriteFault);

  const std::string& Written() const { return written_; }
  // The name of the last creation.
  const std::string& Name() const { return name_; }
  int Creations() const { return creations_; }
  int Closes() const { return closes_; }

 protected:
  // Only writing is provided: opening for reading fails with "not found".
  int DoOpenForReading(const std::string& name, bool& empty) override;
  int DoCreateForWriting(const std::string& name) override;
  int DoClose() override;
  int DoReadLine(std::size_t capacity, std::string_view& line, bool& atEnd) override;
  int DoWrite(std::string_view text) override;

 private:
  std::size_t failAfter_;
  int code_;
  std::string written_;
  std::string name_;
  int creations_ = 0;
  int closes_ = 0;
};

}  // namespace zorvex::testing
