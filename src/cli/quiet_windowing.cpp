/*
 * Stands in for a window by dropping what is drawn and sending message texts to the error stream.
 * The cursor is merely remembered.
 */
#include "cli/quiet_windowing.h"

#include <utility>

namespace zorvex::cli {

namespace {

class NoDrawing final : public ui::DrawingContext {
 public:
  void FillRect(const ui::Rect&, ui::Rgb) override {}
  void DrawText(int, int, std::string_view) override {}
  void DrawWrappedText(const ui::Rect&, std::string_view) override {}
};

}  // namespace

std::unique_ptr<ui::DrawingContext> QuietWindowing::ClientContext() {
  return std::make_unique<NoDrawing>();
}

// Returns the cursor set before, so a caller can put it back later.
ui::Cursor QuietWindowing::SetCursor(ui::Cursor cursor) { return std::exchange(cursor_, cursor); }

ui::MessageAnswer QuietWindowing::ShowMessage(std::string_view text, std::string_view,
                                              ui::MessageButtons) {
  err_ << text << '\n';
  err_.flush();
  // The answer is Ok whichever buttons were asked for.
  return ui::MessageAnswer::Ok;
}

}  // namespace zorvex::cli
