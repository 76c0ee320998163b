/*
 * Holds the console that the program's messages go to and falls back on the standard streams while
 * none is installed.
 */
#include "program/console.h"

#include <cstdio>
#include <iostream>
#include <utility>

namespace zorvex {

namespace {

// Console on the standard streams, for programs without a window of their own.
class StreamConsole final : public TextConsole {
 public:
  void Write(std::string_view text) override { std::cout << text << std::flush; }
  void WriteLineBreak() override { std::cout << '\n' << std::flush; }
  std::string ReadLine(std::size_t maxChars) override {
    std::string line;
    // At the end of the input the reply is empty, as if Enter alone had been pressed.
    if (!std::getline(std::cin, line)) line.clear();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // getline has taken the whole line, so what is cut off here is not left for the next read.
    if (line.size() > maxChars) line.resize(maxChars);
    return line;
  }
  void Close() override {}
};

TextConsole*& Installed() {
  static TextConsole* console = nullptr;
  return console;
}

}  // namespace

TextConsole& Console() {
  static StreamConsole fallback;
  TextConsole* console = Installed();
  return console != nullptr ? *console : fallback;
}

TextConsole* SetConsole(TextConsole* console) { return std::exchange(Installed(), console); }

void WriteConsoleLine(std::string_view text) {
  TextConsole& console = Console();
  console.Write(text);
  console.WriteLineBreak();
}

}  // namespace zorvex
