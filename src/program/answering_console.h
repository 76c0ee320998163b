#pragma once
// A console for programs that run unattended (the command-line program,
// benchmarks, fuzzing): everything goes to a stream, and every read is
// answered at once with an empty line, as if the user had pressed Enter.
// Notices of the reader therefore never wait, and their pause is left out.

#include <ostream>

#include "program/console.h"

namespace zorvex {

class AnsweringConsole final : public TextConsole {
 public:
  explicit AnsweringConsole(std::ostream& err) : err_(err) {}

  void Write(std::string_view text) override { err_ << text; }
  void WriteLineBreak() override { err_ << '\n'; }
  // The answer's Enter ends the prompt's line.
  std::string ReadLine(std::size_t) override {
    err_ << '\n';
    return {};
  }
  void Close() override { err_.flush(); }
  bool Attended() const override { return false; }

 private:
  std::ostream& err_;
};

// An answering console that shows nothing, installed while it lives.
class SilentConsole {
 public:
  SilentConsole() : previous_(SetConsole(&console_)) {}
  ~SilentConsole() { SetConsole(previous_); }
  SilentConsole(const SilentConsole&) = delete;
  SilentConsole& operator=(const SilentConsole&) = delete;

 private:
  std::ostream nowhere_{nullptr};
  AnsweringConsole console_{nowhere_};
  TextConsole* previous_;
};

}  // namespace zorvex
