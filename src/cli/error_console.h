#pragma once
// The text console of zorvex-cli: everything goes to the error stream, and
// every read is answered at once with an empty line, as if the user had
// pressed Enter. Notices of the reader therefore never wait.

#include <ostream>

#include "errors/console.h"

namespace zorvex::cli {

class ErrorStreamConsole final : public TextConsole {
 public:
  explicit ErrorStreamConsole(std::ostream& err) : err_(err) {}

  void Write(std::string_view text) override { err_ << text; }
  void WriteLineBreak() override { err_ << '\n'; }
  // The answer's Enter ends the prompt's line.
  std::string ReadLine(std::size_t) override {
    err_ << '\n';
    return {};
  }
  void Close() override { err_.flush(); }

 private:
  std::ostream& err_;
};

}  // namespace zorvex::cli
