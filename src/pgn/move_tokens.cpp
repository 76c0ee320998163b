#include "pgn/move_tokens.h"

#include <algorithm>
#include <cstring>

#include "errors/termination.h"
#include "errors/text_utils.h"

namespace zorvex {

namespace {

enum class SplitState { MoveNumber, WhiteMove, BlackMove };

// Joins a move number at a line end to the move on the next line: every CR
// that directly follows a "." goes. Returns how many were removed.
std::size_t JoinNumbersAcrossLines(char* text, std::size_t& length) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] == '\r' && out > 0 && text[out - 1] == '.') continue;
    text[out++] = text[i];
  }
  const std::size_t removed = length - out;
  length = out;
  text[length] = '\0';
  return removed;
}

class TokenBuilder {
 public:
  void Start() { length_ = 0; }
  void Add(char c) {
    if (length_ < kMaxTokenLength) token_[length_] = c;
    ++length_;
  }
  // The token cut to its first 8 characters, without trailing blanks.
  void StoreInto(MoveToken& entry) const {
    std::size_t n = std::min(length_, kMaxTokenLength);
    while (n > 0 && token_[n - 1] == ' ') --n;
    std::memcpy(entry.text.data(), token_, n);
    entry.text[n] = '\0';
    entry.length = static_cast<std::uint8_t>(n);
  }

 private:
  char token_[kMaxTokenLength] = {};
  std::size_t length_ = 0;
};

}  // namespace

bool MoveNumberFollows(const char* workingCopy, std::size_t i, std::size_t end) {
  if (i == end) return false;
  if (workingCopy[i] != ' ') TerminateProgram("Logic (Tarnvel) 375");
  if (workingCopy[i + 1] == ' ') TerminateProgram("Logic 376");
  for (std::size_t j = i + 1; j < end; ++j) {
    const char c = workingCopy[j];
    if (c == '.' || c == ' ') return true;
    if (!IsDigit(c)) return false;
  }
  return true;
}

std::int16_t SplitMoveText(std::int16_t plyLimit, std::string_view gameText,
                           std::int16_t moveOneOffset, std::int16_t moveTextLength,
                           ReplayWorkArea& work) {
  std::int16_t count = 0;
  const std::size_t offset = static_cast<std::size_t>(std::max<std::int16_t>(moveOneOffset, 0));
  if (offset >= gameText.size() || moveTextLength < 0) return 0;

  char* text = work.workingCopy.data();
  std::size_t length = std::min(gameText.size() - offset, work.workingCopy.size() - 1);
  std::memcpy(text, gameText.data() + offset, length);
  text[length] = '\0';

  std::size_t end = static_cast<std::size_t>(moveTextLength);
  const std::size_t removed = JoinNumbersAcrossLines(text, length);
  end = removed > end ? 0 : end - removed;
  if (end >= length) end = length == 0 ? 0 : length - 1;
  std::replace(text, text + length, '\r', ' ');

  const std::int16_t limit =
      static_cast<std::int16_t>(std::min<int>(plyLimit, static_cast<int>(kMaxMoveTokens)));
  SplitState state = SplitState::MoveNumber;
  TokenBuilder token;
  for (std::size_t i = 0; i <= end; ++i) {
    const char c = text[i];
    if (state == SplitState::MoveNumber) {
      if (c == ' ' || c == '.') {
        token.Start();
        state = SplitState::WhiteMove;
      }
      continue;
    }
    if (c != ' ' && i != end) {
      token.Add(c);
      continue;
    }
    ++count;
    token.StoreInto(work.moveTokens[static_cast<std::size_t>(count)]);
    if (count >= limit || count >= static_cast<std::int16_t>(kMaxMoveTokens)) break;
    if (state == SplitState::WhiteMove) {
      token.Start();
      state = SplitState::BlackMove;
    } else if (MoveNumberFollows(text, i, end)) {
      state = SplitState::MoveNumber;
    } else {
      token.Start();
      state = SplitState::WhiteMove;
    }
  }
  return count;
}

}  // namespace zorvex
