#pragma once
// A console for tests: records everything written (a line break as "\n") and
// answers reads from a script; an exhausted script answers Enter alone.
// Installed for its lifetime.

#include <deque>
#include <string>
#include <vector>

#include "program/console.h"

namespace zorvex::testing {

class ScriptedConsole final : public TextConsole {
 public:
  explicit ScriptedConsole(std::vector<std::string> replies = {});
  ~ScriptedConsole() override;

  void Write(std::string_view text) override;
  void WriteLineBreak() override;
  std::string ReadLine(std::size_t maxChars) override;
  void Close() override;

  void AddReply(std::string reply) { replies_.push_back(std::move(reply)); }
  const std::string& Transcript() const { return transcript_; }
  int ReadCount() const { return reads_; }
  bool Closed() const { return closed_; }

 private:
  TextConsole* previous_;
  std::deque<std::string> replies_;
  std::string transcript_;
  int reads_ = 0;
  bool closed_ = false;
};

}  // namespace zorvex::testing
