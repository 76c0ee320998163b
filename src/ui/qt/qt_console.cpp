/*
 * Runs a text window on demand: output opens or reopens it, while reading a line or awaiting its
 * closing blocks in a modal wait until the window reports an event.
 */
#include "ui/qt/qt_console.h"

#include "ui/qt/modal_wait.h"

namespace zorvex::qt {

namespace {

// Waits until the window tells its listener something happened.
void WaitForWindow(ConsoleWindow& window) {
  ModalWait wait(window);
  window.SetListener([&wait] { wait.Wake(); });
  wait.Run();
  // The listener refers to the local wait, so it must be taken off before this function returns.
  window.SetListener({});
}

}  // namespace

QtConsole::QtConsole() = default;

QtConsole::~QtConsole() = default;

ConsoleWindow& QtConsole::Open() {
  if (!window_) window_ = std::make_unique<ConsoleWindow>();
  if (!window_->isVisible()) window_->show();
  return *window_;
}

void QtConsole::Write(std::string_view text) { Open().Append(text); }

void QtConsole::WriteLineBreak() { Open().AppendLineBreak(); }

std::string QtConsole::ReadLine(std::size_t maxChars) {
  ConsoleWindow& window = Open();
  window.BeginLine();
  WaitForWindow(window);
  if (!window.LineEnded()) return {};
  std::string line = window.Line();
  // The limit counts bytes: with maxChars 3, "abcd" comes back as "abc".
  if (line.size() > maxChars) line.resize(maxChars);
  return line;
}

void QtConsole::Close() {
  if (window_) window_->close();
}

bool QtConsole::IsOpen() const { return window_ && window_->isVisible(); }

void QtConsole::WaitUntilClosed() {
  if (!IsOpen()) return;
  window_->MarkInactive();
  WaitForWindow(*window_);
}

}  // namespace zorvex::qt
