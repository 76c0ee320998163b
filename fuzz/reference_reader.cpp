/*
 * Reads the bytes of a game file with plain string operations and returns its games together with
 * the console text such a reading writes. Lines cuts the bytes into lines, Normalized tidies each,
 * and Reading joins them until Terminator finds a result token, then stores the game or notes why
 * it cannot. The line number and the games collected so far run through the whole input, because
 * the notices quote them.
 */
#include "fuzz/reference_reader.h"

#include <algorithm>

#include "collection/game_store.h"
#include "pgn/game_start.h"
#include "pgn/result_tokens.h"

namespace zorvex::fuzz {

namespace {

constexpr std::size_t kKeptPerLine = 65534;

// The lines of the text before its first Ctrl-Z. A line ends at a CR, a CR
// LF or a lone LF; it keeps its first kKeptPerLine characters.
class Lines {
 public:
  explicit Lines(std::string_view bytes) : text_(bytes.substr(0, bytes.find('\x1A'))) {}

  bool AtEnd() const { return pos_ >= text_.size(); }

  std::string Next() {
    const std::size_t end = std::min(text_.find_first_of("\r\n", pos_), text_.size());
    // Only the copy is cut; pos_ moves on to the real end of the line, so the dropped tail never
    // returns as a line of its own.
    std::string line(text_.substr(pos_, std::min(end - pos_, kKeptPerLine)));
    pos_ = end;
    if (pos_ < text_.size()) {
      const bool crLf = text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n';
      pos_ += crLf ? 2 : 1;
    }
    return line;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Turns tabs into spaces, shrinks runs of spaces to one and leaves none at either end: " a \t b "
// becomes "a b".
std::string Normalized(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (c == '\t') c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The result token that ends the line, or nullptr.
const ResultToken* Terminator(const std::string& line) {
  if (line.empty() || line.back() == ']') return nullptr;
  const std::size_t space = line.rfind(' ');
  const std::string word = space == std::string::npos ? line : line.substr(space + 1);
  for (const ResultToken& token : ResultTokens) {
    if (token.token == word) return &token;
  }
  return nullptr;
}

// Searches from the start after each replacement, so a match that a replacement creates is found
// too: "1  ." becomes "1 ." and then "1.". It ends only if the replacement does not itself contain
// the searched text.
void ReplaceEvery(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from)) {
    text.replace(at, from.size(), to);
  }
}

class Reading {
 public:
  explicit Reading(std::string_view bytes) : lines_(bytes) {}

  ReferenceReading Run() {
    ReferenceReading reading;
    reading.empty = lines_.AtEnd();
    if (reading.empty) return reading;
    bool fileEnded = false;
    while (!fileEnded && games_.size() < static_cast<std::size_t>(MaxGames)) fileEnded = NextGame();
    if (games_.size() >= static_cast<std::size_t>(MaxGames)) {
      Notice("Games in file exceed " + std::to_string(MaxGames) + ". Balance ignored.");
    }
    reading.games = std::move(games_);
    reading.transcript = std::move(transcript_);
    return reading;
  }

 private:
  // Collects one game; true when the file has ended.
  bool NextGame() {
    std::string text;
    bool collected = false;
    const ResultToken* token = nullptr;
    bool atEnd = false;
    while (token == nullptr && !atEnd) {
      const std::string line = Normalized(lines_.Next());
      ++lineNumber_;
      atEnd = lines_.AtEnd();
      // A blank line adds nothing to the text, except as the last line of the file, where it still
      // adds its CR and meets the length check.
      if (!atEnd && line.empty()) continue;
      token = Terminator(line);
      text += line;
      if (token == nullptr) text += '\r';
      if (text.size() > MaxGameText) {
        Place();
        Notice("Too much game text preceding terminator");
        // False even at the end of the file: the next call then reads one empty line, collects
        // nothing and ends without a notice.
        return false;
      }
      collected = collected || !line.empty();
    }
    if (token == nullptr) {
      if (collected) Notice("Non-blank text follows last game");
      return true;
    }
    Store(std::move(text), *token);
    return atEnd;
  }

  void Store(std::string text, const ResultToken& token) {
    ReplaceEvery(text, " .", ".");
    ReplaceEvery(text, ". ", ".");
    // Searched after the dots are closed up, so the offset fits the text as it is stored.
    const auto moveOne = static_cast<std::int16_t>(FindMovesStart(text));
    if (moveOne < 0) {
      Place();
      Notice("Move 1 not found");
      return;
    }
    ReferenceGame game;
    game.moveOneOffset = moveOne;
    // Leaves out the token and the one character before it: "1.e4 e5 1-0" has 11 characters, so
    // with move one at 0 the length is 11 - 0 - 3 - 1 = 7, which is "1.e4 e5".
    game.moveTextLength = static_cast<std::int16_t>(static_cast<int>(text.size()) - moveOne -
                                                    static_cast<int>(token.token.size()) - 1);
    game.result = token.code;
    game.text = std::move(text);
    games_.push_back(std::move(game));
  }

  void Place() {
    // The game in trouble is not stored, so after three stored games the notice says "Game 3 or
    // 4".
    const std::size_t count = games_.size();
    transcript_ += "\nError in game text at or about Line " + std::to_string(lineNumber_) +
                   ", Game " + std::to_string(count) + " or " + std::to_string(count + 1) + "\n";
  }

  void Notice(const std::string& line) {
    transcript_ += "\n" + line + "\n\n Press Enter to continue... ";
  }

  Lines lines_;
  long lineNumber_ = 0;
  std::vector<ReferenceGame> games_;
  std::string transcript_;
};

}  // namespace

ReferenceReading ReadReference(std::string_view bytes) { return Reading(bytes).Run(); }

}  // namespace zorvex::fuzz
