#include "pgn/annotation_strip.h"

#include "text/text_utils.h"

namespace zorvex {

namespace {

class Stripper {
 public:
  explicit Stripper(std::size_t size) { out_.reserve(size); }

  void Take(std::string_view text, std::size_t& i) {
    const char c = text[i];
    if (c == '\r') {
      lineComment_ = false;
      out_.push_back(c);
    } else if (braceComment_) {
      if (c == '}') EndRemoval(braceComment_);
    } else if (lineComment_) {  // NOLINT(bugprone-branch-clone): each skip has its place
      // Runs to the end of the line.
    } else if (c == '{') {
      braceComment_ = true;
    } else if (c == ';') {
      lineComment_ = true;
    } else if (c == '(') {
      ++depth_;
    } else if (c == ')' && depth_ > 0) {
      if (--depth_ == 0) out_.push_back(' ');
    } else if (depth_ > 0) {
      // Inside a variation.
    } else if (c == '$' && i + 1 < text.size() && IsDigit(text[i + 1])) {
      while (i + 1 < text.size() && IsDigit(text[i + 1])) ++i;
      out_.push_back(' ');
    } else if (AtWordStart() && (((c == '!' || c == '?') && SkipLoneGlyph(text, i)) ||
                                 (IsDigit(c) && SkipBlackMoveNumber(text, i)))) {
      out_.push_back(' ');
    } else {
      out_.push_back(c);
    }
  }

  std::string Result() && { return std::move(out_); }

 private:
  void EndRemoval(bool& open) {
    open = false;
    if (depth_ == 0) out_.push_back(' ');
  }

  bool AtWordStart() const { return out_.empty() || out_.back() == ' ' || out_.back() == '\r'; }

  // "!", "?", "!!", "??", "!?" or "?!" as a word of its own (ended by a blank,
  // a line end, the end of the text or what opens a comment or variation):
  // moves i onto its last sign.
  static bool SkipLoneGlyph(std::string_view text, std::size_t& i) {
    std::size_t j = i;
    while (j < text.size() && j - i < 3 && (text[j] == '!' || text[j] == '?')) ++j;
    if (j - i > 2) return false;
    if (j < text.size()) {
      const char next = text[j];
      if (next != ' ' && next != '\t' && next != '\r' && next != '\n' && next != '{' &&
          next != '(' && next != ';') {
        return false;
      }
    }
    i = j - 1;
    return true;
  }

  // Digits followed by at least two dots: moves i onto the last dot.
  static bool SkipBlackMoveNumber(std::string_view text, std::size_t& i) {
    std::size_t j = i;
    while (j < text.size() && IsDigit(text[j])) ++j;
    std::size_t dots = 0;
    while (j + dots < text.size() && text[j + dots] == '.') ++dots;
    if (dots < 2) return false;
    i = j + dots - 1;
    return true;
  }

  std::string out_;
  bool braceComment_ = false;
  bool lineComment_ = false;
  int depth_ = 0;  // of variations
};

}  // namespace

std::string StripAnnotations(std::string_view moveText) {
  Stripper stripper(moveText.size());
  for (std::size_t i = 0; i < moveText.size(); ++i) stripper.Take(moveText, i);
  return std::move(stripper).Result();
}

}  // namespace zorvex
