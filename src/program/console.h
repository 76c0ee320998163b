#pragma once
// The text console in which the program reports faults found in a game file
// and unrecoverable errors: a scrolling text window that opens with its first
// output. The program installs its own window; tests install a scripted one.

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvex {

class TextConsole {
 public:
  virtual ~TextConsole() = default;
  virtual void Write(std::string_view text) = 0;
  virtual void WriteLineBreak() = 0;
  // Blocks until the user ends a line with Enter (what is typed is echoed) and
  // returns at most maxChars characters of it.
  virtual std::string ReadLine(std::size_t maxChars) = 0;
  // Closes the window at once, so nothing stays on screen after the halt that
  // follows.
  virtual void Close() = 0;
  // False for a console nobody sits at, whose reads are answered at once:
  // the pause after a notice then neither asks nor waits.
  virtual bool Attended() const { return true; }
};

// The console in use. Before any is installed, a console on the standard
// streams serves.
TextConsole& Console();
// Installs a console and returns the previous one (nullptr for the default).
TextConsole* SetConsole(TextConsole* console);

// Writes text followed by a line break.
void WriteConsoleLine(std::string_view text);

}  // namespace zorvex
