#pragma once
// A windowing fake for tests: draws into a canvas of the client area (so tests
// can read colours at chosen pixels), records every fill, text, message,
// cursor change and repaint request, and answers message boxes, file dialogs
// and template dialogs from a script.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/client_area.h"
#include "ui/windowing.h"

namespace zorvex::testing {

class FakeWindowing final : public ui::Windowing {
 public:
  static constexpr ui::Rgb kBackground = 0x00F0F0F0;

  struct Fill {
    ui::Rect rect;
    ui::Rgb colour;
  };
  struct Text {
    ui::Point at;
    ui::Rect box;  // for wrapped text
    std::string text;
    bool wrapped;
  };
  struct Message {
    std::string text, caption;
    MessageButtons buttons;
    int progressOpen = 0;  // progress dialogs open while it was shown
  };
  // A scripted template dialog: may change controls, then closes with `result`.
  using DialogScript = std::function<std::int16_t(const resources::DialogTemplate&,
                                                  ui::DialogHandler&, ui::DialogControls&)>;

  FakeWindowing();

  std::unique_ptr<ui::DrawingContext> ClientContext() override;
  void RequestRepaint(bool erase) override;
  ui::Cursor SetCursor(ui::Cursor cursor) override;
  MessageAnswer ShowMessage(std::string_view text, std::string_view caption,
                            MessageButtons buttons) override;
  bool RunOpenDialog(std::string& fileName) override;
  bool RunSaveDialog(std::string& fileName) override;
  std::int16_t RunDialog(const resources::DialogTemplate& dialog,
                         ui::DialogHandler& handler) override;
  bool LeftButtonWaiting() override;
  void CloseMainWindow() override { ++closeRequests; }
  void ShowRecentFiles(const std::vector<std::string>& files) override {
    recentMenus.push_back(files);
  }
  std::unique_ptr<ui::ProgressDialog> OpenProgress(std::string_view caption) override;

  ui::Rgb Pixel(int x, int y) const {
    return canvas_[static_cast<std::size_t>(y * kClientWidth + x)];
  }
  void ClearCanvas(ui::Rgb colour = kBackground);
  // The cursor now shown.
  ui::Cursor CurrentCursor() const { return cursor_; }

  // Recorded.
  std::vector<Fill> fills;
  std::vector<Text> texts;
  std::vector<Message> messages;
  std::vector<bool> repaints;  // the erase flag of each request
  std::vector<ui::Cursor> cursors;
  std::vector<std::string> openDialogNames, saveDialogNames;  // initial texts
  std::vector<std::string> dialogsRun;                        // template names
  int contextsOpen = 0;
  int contextsTaken = 0;
  int mostContextsOpen = 0;  // the most contexts ever open at the same time
  int closeRequests = 0;
  std::vector<std::vector<std::string>> recentMenus;  // every list shown
  // The captions of the progress dialogs opened, and the figures they showed.
  std::vector<std::string> progressCaptions, progressTexts;
  int progressOpen = 0;  // progress dialogs open now

  // Scripts.
  std::deque<MessageAnswer> messageAnswers;  // default: OK
  std::deque<std::string> openAnswers;       // empty string: cancelled
  std::deque<std::string> saveAnswers;       // empty string: cancelled
  std::deque<DialogScript> dialogScripts;    // default: Cancel
  // Cancel is pressed on a progress dialog at its first update.
  bool cancelProgress = false;
  // The first `leftButtonWaitingAfter` queries answer false, the next true.
  int leftButtonWaitingAfter = -1;  // -1: never waiting

 private:
  class Context;
  void Fill_(const ui::Rect& rect, ui::Rgb colour);

  std::vector<ui::Rgb> canvas_;
  ui::Cursor cursor_ = ui::Cursor::Arrow;
  int leftButtonQueries_ = 0;
};

}  // namespace zorvex::testing
