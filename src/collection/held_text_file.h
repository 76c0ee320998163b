#pragma once
// Text held in memory, read as a text file with the line ends of a file on
// disk (CR, CR LF, a lone LF); then, when given, the rest of another file,
// whose text is read on into the memory as it is needed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_file.h"

namespace zorvex {

class HeldTextFile final : public TextFile {
 public:
  // Reads the text from its start; it must outlive the reading.
  void Show(std::string_view text);
  // Reads `held` from its start and then the rest of `rest`. Text read on
  // from rest is appended to held, which drops what was read before it.
  void Hold(std::string& held, TextFile& rest);
  // Drops from held what has been read of it.
  void DropTaken();

  // Characters read since the text was shown or held.
  std::size_t Taken() const { return dropped_ + pos_; }
  // Lines read since then (the end of the text is no line).
  std::int64_t LinesTaken() const { return lines_; }

 protected:
  int DoOpenForReading(const std::string&, bool& empty) override {
    empty = AtEndHere();
    return ReadFailure();
  }
  int DoCreateForWriting(const std::string&) override { return kIONotOpenForOutput; }
  int DoClose() override { return 0; }
  // A line that lies whole in the text is given where it stands; one that
  // goes on into the rest is gathered. A failed read of the rest ends the
  // text with its code.
  int DoReadLine(std::size_t capacity, std::string_view& line, bool& atEnd) override;
  int DoWrite(std::string_view) override { return kIONotOpenForOutput; }

 private:
  // Reads on from the rest into held; false when there is nothing more.
  bool ReadOn();
  bool AtEndHere() { return pos_ >= text_.size() && !ReadOn(); }
  // The code of a failed read of the rest, or 0.
  int ReadFailure() const { return restFailure_; }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string* held_ = nullptr;
  TextFile* rest_ = nullptr;
  std::size_t dropped_ = 0;
  std::int64_t lines_ = 0;
  int restFailure_ = 0;
  std::string line_;  // a line gathered across a read of the rest
};

}  // namespace zorvex
