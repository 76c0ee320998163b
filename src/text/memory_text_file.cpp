/*
 * Serves the text file operations from a string: opening sets pos_ and end_ around the readable
 * text, and each read moves pos_ forward until the two meet, which is the end. Writes append to
 * the same string.
 */
#include "text/memory_text_file.h"

#include <algorithm>
#include <cstring>

namespace zorvex {

int MemoryTextFile::DoOpenForReading(const std::string&, bool& empty) {
  pos_ = 0;
  end_ = std::min(text_.find(kCtrlZ), text_.size());
  empty = end_ == 0;
  return 0;
}

int MemoryTextFile::DoCreateForWriting(const std::string&) {
  text_.clear();
  pos_ = end_ = 0;
  return 0;
}

int MemoryTextFile::DoReadLine(std::size_t capacity, std::string_view& line, bool& atEnd) {
  const std::string_view text = std::string_view(text_).substr(0, end_);
  // Without a line end find_first_of gives npos, which the minimum turns into end_; pos_ then
  // moves to stop even when capacity cuts the line short.
  const std::size_t stop = std::min(text.find_first_of("\r\n", pos_), end_);
  line = text.substr(pos_, std::min(stop - pos_, capacity));
  pos_ = stop;
  if (pos_ < end_) {
    const bool cr = text[pos_] == '\r';
    ++pos_;
    if (cr && pos_ < end_ && text[pos_] == '\n') ++pos_;
  }
  atEnd = pos_ >= end_;
  return 0;
}

int MemoryTextFile::DoReadText(char* buffer, std::size_t capacity, std::size_t, std::size_t& stored,
                               bool& atEnd) {
  stored = std::min(capacity, end_ - pos_);
  std::memcpy(buffer, text_.data() + pos_, stored);
  pos_ += stored;
  atEnd = pos_ >= end_;
  return 0;
}

int MemoryTextFile::DoWrite(std::string_view text) {
  text_.append(text);
  return 0;
}

}  // namespace zorvex
