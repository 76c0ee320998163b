#pragma once
// The main window's client area. Everything the program draws goes into a
// backing image of at least 640 x 443 pixels, which grows with the window and
// which the screen shows. Paint requests (the program's own, and the
// platform's when the window is uncovered or resized) reach the window logic
// as Paint; drawing outside them appears at once and stays until a later
// paint draws over it. Mouse and key input goes to the logic as it comes.

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include "ui/window_events.h"

namespace zorvex::qt {

class ClientView final : public QWidget {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 443;

  explicit ClientView(QWidget* parent = nullptr);

  // The logic that receives paint requests and input; nullptr: none.
  void SetEvents(ui::WindowEvents* events) { events_ = events; }

  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }
  // The window background colour that erasing fills with.
  QColor Background() const;

  // The logic is painted at the next paint event; with erase, the image is
  // filled with the background colour just before.
  void RequestPaint(bool erase);
  bool PaintPending() const { return paintPending_; }

  // Shows this part of the image after drawing outside a paint: at once,
  // unless the screen was brought up to date a moment ago, in which case it
  // follows with the next screen update.
  void Present(const QRect& area);

  QSize sizeHint() const override { return {kWidth, kHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DeliverPaint();
  void ButtonDown(QMouseEvent* event);

  ui::WindowEvents* events_ = nullptr;
  QImage image_;
  QElapsedTimer presented_;
  bool paintPending_ = false;
  bool erasePending_ = false;
  bool delivering_ = false;  // the logic is painting
  bool presenting_ = false;  // a synchronous screen update for Present
};

}  // namespace zorvex::qt
