#include "collection/held_text_file.h"

#include <algorithm>
#include <cstring>

#include "pgn/game_reading.h"

namespace zorvex {

namespace {

// Text read on from the rest at a time: room for a whole line of the
// reading, as a medium that holds lines gives them.
constexpr std::size_t kReadOn = std::size_t{1} << 17;
static_assert(kReadOn > kLineCapacity);

}  // namespace

void HeldTextFile::Show(std::string_view text) {
  text_ = text;
  pos_ = 0;
  held_ = nullptr;
  rest_ = nullptr;
  dropped_ = 0;
  lines_ = 0;
}

void HeldTextFile::Hold(std::string& held, TextFile& rest) {
  Show(held);
  held_ = &held;
  rest_ = &rest;
}

void HeldTextFile::DropTaken() {
  if (held_ == nullptr) return;
  held_->erase(0, pos_);
  dropped_ += pos_;
  pos_ = 0;
  text_ = *held_;
}

bool HeldTextFile::ReadOn() {
  if (rest_ == nullptr) return false;
  DropTaken();
  const std::size_t size = held_->size();
  held_->resize(size + kReadOn);
  const std::size_t read = rest_->ReadText(held_->data() + size, kReadOn, kLineCapacity);
  held_->resize(size + read);
  text_ = *held_;
  if (read == 0) rest_ = nullptr;
  return read > 0;
}

int HeldTextFile::DoReadLine(char* buffer, std::size_t capacity, std::size_t& stored) {
  stored = 0;
  if (AtEndHere()) return 0;
  ++lines_;
  for (;;) {
    const char* const begin = text_.data();
    const auto end =
        static_cast<std::size_t>(FindLineEnd(begin + pos_, begin + text_.size()) - begin);
    const std::size_t kept = std::min(end - pos_, capacity - stored);
    std::memcpy(buffer + stored, begin + pos_, kept);
    stored += kept;
    pos_ = end;
    if (end == text_.size()) {
      // The line goes on in the rest, or the text ends it.
      if (ReadOn()) continue;
      return 0;
    }
    const bool cr = text_[end] == '\r';
    ++pos_;
    // An LF right after the CR belongs to the line end.
    if (cr && !AtEndHere() && text_[pos_] == '\n') ++pos_;
    return 0;
  }
}

int HeldTextFile::DoAtEnd(bool& atEnd) {
  atEnd = AtEndHere();
  return 0;
}

int HeldTextFile::DoReadLineToEnd(char* buffer, std::size_t capacity, std::size_t& stored,
                                  bool& atEnd) {
  DoReadLine(buffer, capacity, stored);
  atEnd = AtEndHere();
  return 0;
}

}  // namespace zorvex
