/*
 * Answers windowing calls without a screen: drawing does nothing, the cursor is only remembered,
 * and messages go to the stream.
 */
#include "ui/headless_windowing.h"

#include <utility>

namespace zorvex::ui {

namespace {

class NoDrawing final : public DrawingContext {
 public:
  void FillRect(const Rect&, Rgb) override {}
  void DrawText(int, int, std::string_view) override {}
  void DrawWrappedText(const Rect&, std::string_view) override {}
};

}  // namespace

// A real object, so callers can draw through it as usual.
std::unique_ptr<DrawingContext> HeadlessWindowing::ClientContext() {
  return std::make_unique<NoDrawing>();
}

Cursor HeadlessWindowing::SetCursor(Cursor cursor) { return std::exchange(cursor_, cursor); }

MessageAnswer HeadlessWindowing::ShowMessage(std::string_view text, std::string_view,
                                             MessageButtons) {
  // Flushed at once, so the text is out even when the program ends right after the message.
  err_ << text << '\n';
  err_.flush();
  return MessageAnswer::Ok;
}

}  // namespace zorvex::ui
