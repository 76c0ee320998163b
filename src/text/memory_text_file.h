#pragma once
// A text file held in memory, read and written like one on disk: the same
// line ends (CR, CR LF, a lone LF) and Ctrl-Z ending the text. The name it is
// opened under is not used.

#include <string>
#include <string_view>

#include "text/text_file.h"

namespace zorvex {

class MemoryTextFile final : public TextFile {
 public:
  explicit MemoryTextFile(std::string text = {}) : text_(std::move(text)) {}

  // What the file holds: the text given, or what was written since it was
  // last created.
  const std::string& Text() const { return text_; }
  // New contents, read from their start once the file is opened again.
  void SetText(std::string_view text) { text_.assign(text); }

 protected:
  int DoOpenForReading(const std::string& name, bool& empty) override;
  int DoCreateForWriting(const std::string& name) override;
  int DoClose() override { return 0; }
  // Lines are given where they stand in the text.
  int DoReadLine(std::size_t capacity, std::string_view& line, bool& atEnd) override;
  // The text as it stands.
  int DoReadText(char* buffer, std::size_t capacity, std::size_t lineCapacity, std::size_t& stored,
                 bool& atEnd) override;
  int DoWrite(std::string_view text) override;

 private:
  std::string text_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;  // the first Ctrl-Z, or the size
};

}  // namespace zorvex
