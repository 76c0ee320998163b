#pragma once
// The operations the program needs from a windowing toolkit. The window logic
// is written against these alone, so it builds and runs without a display;
// the program supplies a Qt implementation, the tests a recording fake.
//
// Colours are 0x00BBGGRR. Rectangles are left, top (inclusive) to right,
// bottom (exclusive), in client pixels.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gamelist/list_window.h"
#include "resources/dialog_template.h"

namespace zorvex::ui {

using Rgb = std::uint32_t;

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A drawing context for the whole client area, released when destroyed.
class DrawingContext {
 public:
  virtual ~DrawingContext() = default;
  virtual void FillRect(const Rect& rect, Rgb colour) = 0;
  // A short text with its top left corner at (x, y), in the default font.
  virtual void DrawText(int x, int y, std::string_view text) = 0;
  // A text word-wrapped into the rectangle, in the default font. A CR starts
  // a new line.
  virtual void DrawWrappedText(const Rect& box, std::string_view text) = 0;
};

enum class Cursor { Arrow, Wait, Cross };

// The controls of an open dialog.
class DialogControls {
 public:
  virtual ~DialogControls() = default;
  virtual std::string Text(std::int16_t id) const = 0;
  virtual void SetText(std::int16_t id, std::string_view text) = 0;
  virtual bool Checked(std::int16_t id) const = 0;
  virtual void SetChecked(std::int16_t id, bool checked) = 0;
};

// The program's side of a template dialog.
class DialogHandler {
 public:
  virtual ~DialogHandler() = default;
  // Fills the controls from the transfer record when the dialog opens.
  virtual void TransferIn(DialogControls&) {}
  // Reads the controls back into the record; only when closed with OK.
  virtual void TransferOut(const DialogControls&) {}
  // A push button other than OK and Cancel was pressed.
  virtual void ButtonPressed(std::int16_t, DialogControls&) {}
};

// The dialog of a long piece of work: its figures, a bar, and Cancel. It
// closes when destroyed.
class ProgressDialog {
 public:
  virtual ~ProgressDialog() = default;
  // Shows the figures and the share done (0..100, or -1 when not known),
  // and handles the user's input meanwhile. False once Cancel was pressed.
  virtual bool Update(std::string_view text, int percent) = 0;
};

// Also what the game list needs from the window: its message boxes and the
// countdown's text while a file loads.
class Windowing : public ListWindow {
 public:
  virtual std::unique_ptr<DrawingContext> ClientContext() = 0;
  // Draws through a client context of its own.
  void DrawText(int x, int y, std::string_view text) final {
    ClientContext()->DrawText(x, y, text);
  }
  // Asks for the whole client area to be painted, with or without erasing the
  // background first.
  virtual void RequestRepaint(bool erase) = 0;
  // Sets the mouse cursor and returns the one shown before.
  virtual Cursor SetCursor(Cursor cursor) = 0;
  // The standard file dialogs. fileName holds the initial text ("*.PGN" or a
  // name) and receives the chosen name; true when the user confirmed.
  virtual bool RunOpenDialog(std::string& fileName) = 0;
  virtual bool RunSaveDialog(std::string& fileName) = 0;
  // Runs a template dialog modally; returns the identifier of the button that
  // closed it (kIdOk or kIdCancel).
  virtual std::int16_t RunDialog(const resources::DialogTemplate& dialog,
                                 DialogHandler& handler) = 0;
  // Whether a left-button press is waiting in the input queue (it stays there).
  virtual bool LeftButtonWaiting() = 0;
  // Closes the main window, which ends the program.
  virtual void CloseMainWindow() = 0;
  // Lists the recent files in the File menu, the latest first, after its
  // own items; recent file i chooses the command kRecentFileCommand + i
  // (window_memory.h). An empty list shows none.
  virtual void ShowRecentFiles(const std::vector<std::string>& /*files*/) {}
  // Opens the dialog of a long piece of work, captioned `caption`, in front
  // of the window until it is destroyed; null where there is none to show.
  virtual std::unique_ptr<ProgressDialog> OpenProgress(std::string_view caption) {
    static_cast<void>(caption);
    return nullptr;
  }
};

}  // namespace zorvex::ui
