#pragma once
// What every fuzz target needs around the program's code: a console nobody
// sits at, a window that shows nothing, halts that come back to the target as
// the expected end of an input, and the check of what a target found broken.
//
// The same target functions run under libFuzzer (built with clang) and, for
// the inputs kept as regression fixtures, in the GoogleTest program of
// tests/hostile (built with g++).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "collection/game_store.h"
#include "gamelist/list_window.h"
#include "program/console.h"

namespace zorvex::fuzz {

using Input = std::span<const std::uint8_t>;

// Answers every read at once with Enter alone (nothing is echoed) and
// records what is written, a line break as "\n".
class QuietConsole final : public TextConsole {
 public:
  void Write(std::string_view text) override;
  void WriteLineBreak() override { transcript_ += '\n'; }
  std::string ReadLine(std::size_t) override { return {}; }
  void Close() override {}

  const std::string& Transcript() const { return transcript_; }
  void ClearTranscript() { transcript_.clear(); }
  // The message of the last "Terminating Error: " written, or empty.
  const std::string& Termination() const { return termination_; }

 private:
  std::string transcript_;
  bool terminating_ = false;
  std::string termination_;
};

// Draws nothing, answers every message box with OK and keeps the text of the
// last one.
class NullListWindow final : public ListWindow {
 public:
  MessageAnswer ShowMessage(std::string_view text, std::string_view caption,
                            MessageButtons buttons) override;
  void DrawText(int, int, std::string_view) override {}

  // The text of the last message box shown, or empty.
  const std::string& LastMessage() const { return lastMessage_; }

 private:
  std::string lastMessage_;
};

// For the run of one input: the quiet console is installed, a halt throws
// instead of ending the process, and the file layer's result starts and ends
// cleared. The game table is released at the end.
class TargetScope {
 public:
  TargetScope();
  ~TargetScope();
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;

  QuietConsole& Console() { return console_; }

  // Runs f; returns the exit code if the program halted inside it. A halt
  // through TerminateProgram (a logic report) is noted once per message.
  std::optional<int> RunUntilHalt(const std::function<void()>& f);

 private:
  QuietConsole console_;
  TextConsole* previousConsole_;
  std::function<void(int)> previousHalt_;
};

// Reports a broken contract found by a target: the input is a fault. The
// default handler prints the text and aborts, which libFuzzer records as a
// crash; the regression tests install one that fails the test instead.
[[noreturn]] void Fault(std::string_view what);
using FaultHandler = std::function<void(std::string_view what)>;
FaultHandler SetFaultHandler(FaultHandler handler);

// Writes the bytes into this process's input file (slot 0 or 1) and returns
// its path. The files live in a folder of the process's own and are removed
// at exit.
std::string WriteInputFile(Input data, int slot = 0);
// A path in the same folder for a file a target writes itself.
std::string ScratchPath(std::string_view name);

// The first rule of the stored form that the record breaks, or nullptr: at
// most MaxGameText characters; non-empty blank-normalised lines joined by a
// single CR; no " ." or ". "; ending with the result token of its result;
// moveOneOffset from FindMovesStart and moveTextLength to the blank before the
// token.
const char* BrokenStoredForm(const GameView& record);

// Reads the file at path into games as the window does, the reader's
// notices shown in the console with their pause. True when games were
// stored; message as LoadGameFile leaves it. Faults in the reader's own
// contract (the count, the stored form, the failure texts) are reported.
bool ReadGameFile(const std::string& path, GameStore& games, std::string& message);

}  // namespace zorvex::fuzz
