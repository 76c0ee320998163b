/*
 * Takes the place of the current console when constructed and puts the previous one back when
 * destroyed, so nested consoles must end in reverse order.
 */
#include "support/scripted_console.h"

namespace zorvex::testing {

ScriptedConsole::ScriptedConsole(std::vector<std::string> replies)
    : previous_(SetConsole(this)), replies_(replies.begin(), replies.end()) {}

ScriptedConsole::~ScriptedConsole() { SetConsole(previous_); }

void ScriptedConsole::Write(std::string_view text) { transcript_.append(text); }

void ScriptedConsole::WriteLineBreak() { transcript_.push_back('\n'); }

std::string ScriptedConsole::ReadLine(std::size_t maxChars) {
  ++reads_;
  std::string reply;
  if (!replies_.empty()) {
    reply = std::move(replies_.front());
    replies_.pop_front();
  }
  transcript_.append(reply);
  transcript_.push_back('\n');
  // The transcript already holds the reply whole; only the returned text is cut.
  if (reply.size() > maxChars) reply.resize(maxChars);
  return reply;
}

void ScriptedConsole::Close() { closed_ = true; }

}  // namespace zorvex::testing
