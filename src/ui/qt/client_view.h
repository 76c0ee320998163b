#pragma once
// The main window's client area. Everything the program draws goes into a
// backing image of at least 640 x 443 layout pixels, which grows with the
// window and which the screen shows. On a screen with a device pixel ratio
// above 1 the image has that ratio: it holds the layout at the screen's
// resolution and shows it at its logical size, sharp. A view that is not on
// screen keeps the grid it is given, ratio 1 unless told otherwise, so what
// it paints is the layout pixel for pixel. Paint requests (the program's own, and the
// platform's when the window is uncovered or resized) reach the window logic
// as Paint; drawing outside them appears at once and stays until a later
// paint draws over it. Mouse and key input goes to the logic as it comes.

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include "ui/client_area.h"
#include "ui/qt/device_pixels.h"
#include "ui/window_events.h"

namespace zorvex::qt {

class ClientView final : public QWidget {
 public:
  explicit ClientView(QWidget* parent = nullptr);

  // The logic that receives paint requests and input; nullptr: none.
  void SetEvents(ui::WindowEvents* events) { events_ = events; }

  // In device pixels, laid out as Grid() says; its devicePixelRatio is the
  // grid's ratio.
  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }
  const DeviceGrid& Grid() const { return grid_; }
  // The layout pixels the image covers, from (0, 0).
  QRect LayoutRect() const { return {QPoint(0, 0), layoutSize_}; }
  // The image is made afresh on this grid, in the background colour, and the
  // logic is painted again with erase. While the view is shown it follows
  // its screen's ratio and its place in the window by itself.
  void UseDeviceGrid(const DeviceGrid& grid);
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

  QSize sizeHint() const override { return {kClientWidth, kClientHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DeliverPaint();
  void FollowScreen();
  QImage BlankImage(const DeviceGrid& grid) const;
  void ButtonDown(QMouseEvent* event);
  ui::Point PointerAt(const QMouseEvent* event) const;

  ui::WindowEvents* events_ = nullptr;
  QSize layoutSize_{kClientWidth, kClientHeight};
  DeviceGrid grid_;
  QImage image_;
  QElapsedTimer presented_;
  bool paintPending_ = false;
  bool erasePending_ = false;
  bool delivering_ = false;  // the logic is painting
  bool presenting_ = false;  // a synchronous screen update for Present
};

}  // namespace zorvex::qt
