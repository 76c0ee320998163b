#pragma once
// What loading a file into the game list and saving its marked games need
// from the main window: its message boxes and a text on its client area. The
// windowing interface of the window logic provides them.

#include <string_view>

namespace zorvex {

enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

class ListWindow {
 public:
  virtual ~ListWindow() = default;
  // A modal message box without icon.
  virtual MessageAnswer ShowMessage(std::string_view text, std::string_view caption,
                                    MessageButtons buttons) = 0;
  // A short text with its top left corner at (x, y) of the client area, in
  // the default font.
  virtual void DrawText(int x, int y, std::string_view text) = 0;
};

}  // namespace zorvex
