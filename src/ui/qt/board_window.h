#pragma once
// The board window: a top-level window of its own beside the main window,
// resizable, that shows the position the window logic describes (board_screen.h):
// the players above the board, the move that led to the position and where
// it lies in the game below it. Its title is the frame's. Left and Right step
// one ply back and forward, Home and End go to the game's start and end,
// Ctrl+C (the platform's Copy) copies the position; all of them go to the
// logic, which answers with the next frame. Escape closes the window.

#include <cstdint>
#include <functional>

#include <QRectF>
#include <QWidget>

#include "ui/board_follower.h"
#include "ui/board_screen.h"

namespace zorvex::qt {

class BoardWindow final : public QWidget {
 public:
  struct Handlers {
    std::function<void(ui::BoardStep)> step;
    std::function<void(std::int16_t id)> command;  // a menu command's identifier
  };

  explicit BoardWindow(Handlers handlers, QWidget* parent = nullptr);

  void SetFrame(const ui::BoardFrame& frame);
  const ui::BoardFrame& Frame() const { return frame_; }
  // Where the board is drawn, in logical pixels of the window.
  QRectF BoardRect() const;

  QSize sizeHint() const override { return {440, 520}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int LineHeight() const;

  Handlers handlers_;
  ui::BoardFrame frame_;
};

// The board window and the clipboard for the window logic. The window is
// made when it is first opened.
class QtBoardScreen final : public ui::BoardScreen {
 public:
  explicit QtBoardScreen(BoardWindow::Handlers handlers) : handlers_(std::move(handlers)) {}
  ~QtBoardScreen() override;
  QtBoardScreen(const QtBoardScreen&) = delete;
  QtBoardScreen& operator=(const QtBoardScreen&) = delete;

  void ShowBoard(const ui::BoardFrame& frame, bool open) override;
  void SetClipboardText(std::string_view utf8) override;

  // nullptr until the window is first opened.
  BoardWindow* Window() const { return window_; }

 private:
  BoardWindow::Handlers handlers_;
  BoardWindow* window_ = nullptr;
};

}  // namespace zorvex::qt
