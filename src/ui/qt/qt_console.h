#pragma once
// The program's text console: a window of its own, opened by the first output
// (and by any output after the user has closed it).

#include <memory>

#include "program/console.h"
#include "ui/qt/console_window.h"

namespace zorvex::qt {

class QtConsole final : public TextConsole {
 public:
  QtConsole();
  ~QtConsole() override;

  void Write(std::string_view text) override;
  void WriteLineBreak() override;
  // Closing the window while a line is being read answers an empty line.
  std::string ReadLine(std::size_t maxChars) override;
  void Close() override;

  bool IsOpen() const;
  // When the window is open: marks its title inactive and returns once the
  // user has closed it.
  void WaitUntilClosed();

  // The window; nullptr until the first output.
  ConsoleWindow* Window() { return window_.get(); }

 private:
  ConsoleWindow& Open();

  std::unique_ptr<ConsoleWindow> window_;
};

}  // namespace zorvex::qt
