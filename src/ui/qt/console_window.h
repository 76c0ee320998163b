#pragma once
// The window of the text console: a scrolling, monospaced text that the
// program writes to, and in which the user types a line when the program asks
// for one. The program's text is Windows-1252.

#include <functional>
#include <string>
#include <string_view>

#include <QPlainTextEdit>

namespace zorvex::qt {

class ConsoleWindow final : public QPlainTextEdit {
 public:
  static constexpr const char* kTitle = "Zorvex Console";
  static constexpr const char* kInactiveMark = " [inactive]";
  // A typed line keeps at most this many characters; further keys are refused.
  static constexpr std::size_t kMaxLine = 255;

  ConsoleWindow();

  // Each piece is shown as program_text.h shows a text: as UTF-8 when it is
  // valid UTF-8 with multi-byte sequences (a file name from the system),
  // otherwise in Windows-1252.
  void Append(std::string_view text);
  void AppendLineBreak();

  // Starts taking a typed line. Printable characters that Windows-1252 holds
  // are echoed and kept, Backspace takes back the last one, Enter ends the line.
  void BeginLine();
  bool TakingLine() const { return taking_; }
  // True when Enter ended the line begun last.
  bool LineEnded() const { return ended_; }
  // The characters typed since BeginLine (Windows-1252).
  const std::string& Line() const { return line_; }

  // Called when Enter ends a line and when the window is closed.
  void SetListener(std::function<void()> listener) { listener_ = std::move(listener); }

  // Marks the title: the program has ended and only the text remains.
  void MarkInactive();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Echo(char c);
  void TakeBackLast();
  void EndLine();
  void ScrollToEnd();
  void Notify();

  std::function<void()> listener_;
  std::string line_;
  bool taking_ = false;
  bool ended_ = false;
};

}  // namespace zorvex::qt
