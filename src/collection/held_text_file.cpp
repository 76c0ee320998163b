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
  restFailure_ = 0;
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
  if (read == 0) {
    restFailure_ = rest_->Failure().Code();
    rest_ = nullptr;
  }
  return read > 0;
}

int HeldTextFile::DoReadLine(std::size_t capacity, std::string_view& line, bool& atEnd) {
  line = {};
  if (AtEndHere()) {
    atEnd = true;
    return ReadFailure();
  }
  ++lines_;
  bool gathered = false;
  for (;;) {
    const char* const begin = text_.data();
    const auto end =
        static_cast<std::size_t>(FindLineEnd(begin + pos_, begin + text_.size()) - begin);
    const std::string_view piece = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (end == text_.size()) {
      // The line goes on in the rest, or the text ends it; reading on moves
      // the text, so the line is gathered.
      if (!gathered) line_.clear();
      gathered = true;
      line_.append(piece.substr(0, capacity - std::min(capacity, line_.size())));
      if (ReadOn()) continue;
      line = line_;
      atEnd = true;
      return ReadFailure();
    }
    if (gathered) {
      line_.append(piece.substr(0, capacity - std::min(capacity, line_.size())));
      line = line_;
    } else {
      line = piece.substr(0, capacity);
    }
    const bool cr = text_[pos_++] == '\r';
    // The look past the line end may read on, which moves the text.
    if (!gathered && rest_ != nullptr && pos_ + 1 >= text_.size()) {
      line_.assign(line);
      line = line_;
    }
    // An LF right after the CR belongs to the line end.
    if (cr && !AtEndHere() && text_[pos_] == '\n') ++pos_;
    atEnd = AtEndHere();
    return ReadFailure();
  }
}

}  // namespace zorvex
