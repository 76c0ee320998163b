/*
 * Keeps written text in memory and reports a chosen error code once a byte limit is crossed; each
 * creation empties the text, so the limit counts afresh.
 */
#include "support/failing_text_file.h"

#include <algorithm>

namespace zorvex::testing {

namespace {
constexpr int kNotFound = 2;
}  // namespace

FailingTextFile::FailingTextFile(std::size_t failAfter, int code)
    : failAfter_(failAfter), code_(code) {}

int FailingTextFile::DoOpenForReading(const std::string&, bool&) { return kNotFound; }

int FailingTextFile::DoCreateForWriting(const std::string& name) {
  name_ = name;
  written_.clear();
  ++creations_;
  return 0;
}

int FailingTextFile::DoClose() {
  ++closes_;
  return 0;
}

int FailingTextFile::DoReadLine(std::size_t, std::string_view& line, bool& atEnd) {
  line = {};
  atEnd = true;
  return 0;
}

int FailingTextFile::DoWrite(std::string_view text) {
  // Taking the smaller value keeps the unsigned subtraction from wrapping. With a limit of 10 and
  // 8 bytes written, "abcd" keeps "ab" and fails.
  const std::size_t room = failAfter_ - std::min(failAfter_, written_.size());
  written_.append(text.substr(0, room));
  return text.size() > room ? code_ : 0;
}

}  // namespace zorvex::testing
