#include "ui/qt/client_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "ui/qt/device_pixels.h"
#include "ui/qt/virtual_keys.h"

namespace zorvex::qt {

namespace {

// Drawing that comes faster than this is shown with the next screen update
// rather than one by one, so that many small fills stay cheap.
constexpr qint64 kPresentIntervalMs = 15;

// Sets a flag for a scope, and clears it however the scope is left.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

// The pixels of `from` where the two images overlap, from the top left.
void CopyOverlap(const QImage& from, QImage& to) {
  const int width = std::min(from.width(), to.width());
  const int height = std::min(from.height(), to.height());
  for (int y = 0; y < height; ++y) {
    const auto* source = reinterpret_cast<const QRgb*>(from.constScanLine(y));
    std::copy_n(source, width, reinterpret_cast<QRgb*>(to.scanLine(y)));
  }
}

}  // namespace

ClientView::ClientView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("clientArea"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(kClientWidth, kClientHeight);
  image_ = BlankImage(grid_);
}

QColor ClientView::Background() const { return palette().color(QPalette::Window); }

QImage ClientView::BlankImage(const DeviceGrid& grid) const {
  QImage image(grid.DeviceSize(layoutSize_), QImage::Format_RGB32);
  image.setDevicePixelRatio(grid.Ratio());
  image.fill(Background());
  return image;
}

void ClientView::UseDeviceGrid(const DeviceGrid& grid) {
  if (grid.Ratio() <= 0 || grid == grid_) return;
  grid_ = grid;
  image_ = BlankImage(grid_);
  RequestPaint(true);
}

// Shown, moved to another screen or to another place in its window, the view
// takes that screen's ratio and that place. While the logic draws, the image
// it draws into stays.
void ClientView::FollowScreen() {
  if (!isVisible() || delivering_ || presenting_) return;
  UseDeviceGrid(DeviceGrid(devicePixelRatio(), mapTo(window(), QPoint(0, 0))));
}

void ClientView::RequestPaint(bool erase) {
  paintPending_ = true;
  erasePending_ = erasePending_ || erase;
  update();
}

void ClientView::Present(const QRect& area) {
  if (area.isEmpty() || delivering_) return;  // a paint event shows the whole image
  update(area);
  if (!isVisible() || (presented_.isValid() && !presented_.hasExpired(kPresentIntervalMs))) return;
  presented_.start();
  {
    const FlagScope presenting(presenting_);
    repaint(area);
  }
  if (paintPending_) update();  // its paint event came during the update
}

void ClientView::paintEvent(QPaintEvent* event) {
  FollowScreen();
  if (paintPending_ && !presenting_) {
    DeliverPaint();
    if (event->rect() != rect()) update();  // the logic may have drawn anywhere
  }
  // The image's first pixel goes on the device pixel under the view's
  // origin; at its own ratio over a painter of the same ratio, each image
  // pixel then lands on one device pixel. The painter is clipped to the
  // update.
  QPainter painter(this);
  const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
  const QPointF first(std::floor(origin.x() + 1e-6), std::floor(origin.y() + 1e-6));
  painter.drawImage(painter.deviceTransform().inverted().map(first), image_);
}

void ClientView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FollowScreen();
}

void ClientView::DeliverPaint() {
  paintPending_ = false;
  if (erasePending_) {
    erasePending_ = false;
    image_.fill(Background());
  }
  if (events_ == nullptr) return;
  const FlagScope delivering(delivering_);
  events_->Paint();
}

void ClientView::resizeEvent(QResizeEvent* event) {
  const QSize wanted = layoutSize_.expandedTo(event->size());
  if (wanted != layoutSize_) {
    layoutSize_ = wanted;
    QImage grown = BlankImage(grid_);
    CopyOverlap(image_, grown);
    image_ = std::move(grown);
  }
  RequestPaint(true);  // the whole window is redrawn when it is resized
}

// Qt's widgets round the position they are given to whole logical pixels,
// which at a ratio above 1 loses the device pixel under the pointer; the
// position in the window keeps it. An event made by hand may give its own
// position as the one in the window: then its own is taken.
ui::Point ClientView::PointerAt(const QMouseEvent* event) const {
  const QPointF given = event->position();
  const QPointF exact = event->scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
  const bool agree = std::abs(exact.x() - given.x()) < 1 && std::abs(exact.y() - given.y()) < 1;
  const QPoint layout = grid_.LayoutPoint(agree ? exact : given);
  return {layout.x(), layout.y()};
}

void ClientView::mousePressEvent(QMouseEvent* event) { ButtonDown(event); }

// A second press soon after the first is still a press, which the logic may
// make more of.
void ClientView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (events_ != nullptr && event->button() == Qt::LeftButton) {
    events_->LeftButtonDoubleClick(PointerAt(event));
    return;
  }
  ButtonDown(event);
}

void ClientView::ButtonDown(QMouseEvent* event) {
  if (events_ == nullptr) return;
  if (event->button() == Qt::LeftButton) {
    events_->LeftButtonDown(PointerAt(event));
  } else if (event->button() == Qt::RightButton) {
    events_->RightButtonDown(PointerAt(event));
  }
}

void ClientView::mouseReleaseEvent(QMouseEvent* event) {
  if (events_ != nullptr && event->button() == Qt::LeftButton) {
    events_->LeftButtonUp(PointerAt(event));
  }
}

void ClientView::mouseMoveEvent(QMouseEvent* event) {
  if (events_ != nullptr) events_->MouseMove(PointerAt(event));
}

void ClientView::keyPressEvent(QKeyEvent* event) {
  const int virtualKey = VirtualKeyOf(event->key());
  if (events_ == nullptr || virtualKey == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  events_->KeyDown(virtualKey);
}

}  // namespace zorvex::qt
