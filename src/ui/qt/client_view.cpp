#include "ui/qt/client_view.h"

#include <algorithm>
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

// Qt gives the position in logical pixels already; the layout pixel is the
// one drawn where the pointer is.
ui::Point ClientPoint(const QMouseEvent* event, qreal ratio) {
  const QPointF at = event->position();
  return {LayoutPixelAt(at.x(), ratio), LayoutPixelAt(at.y(), ratio)};
}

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

ClientView::ClientView(QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("clientArea"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(kWidth, kHeight);
  image_ = BlankImage(1);
}

QColor ClientView::Background() const { return palette().color(QPalette::Window); }

QImage ClientView::BlankImage(qreal ratio) const {
  QImage image(DeviceSize(layoutSize_, ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Background());
  return image;
}

void ClientView::UsePixelRatio(qreal ratio) {
  if (ratio <= 0 || ratio == image_.devicePixelRatio()) return;
  image_ = BlankImage(ratio);
  RequestPaint(true);
}

// Shown or moved to another screen, the view takes that screen's ratio. While
// the logic draws, the image it draws into stays.
void ClientView::FollowScreen() {
  if (isVisible() && !delivering_ && !presenting_) UsePixelRatio(devicePixelRatio());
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
  // At its own ratio over a painter of the same ratio, each image pixel
  // lands on one device pixel; the painter is clipped to the update.
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), image_);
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
    QImage grown = BlankImage(image_.devicePixelRatio());
    CopyOverlap(image_, grown);
    image_ = std::move(grown);
  }
  RequestPaint(true);  // the whole window is redrawn when it is resized
}

void ClientView::mousePressEvent(QMouseEvent* event) { ButtonDown(event); }

// A second press soon after the first is still a press.
void ClientView::mouseDoubleClickEvent(QMouseEvent* event) { ButtonDown(event); }

void ClientView::ButtonDown(QMouseEvent* event) {
  if (events_ == nullptr) return;
  if (event->button() == Qt::LeftButton) {
    events_->LeftButtonDown(ClientPoint(event, image_.devicePixelRatio()));
  } else if (event->button() == Qt::RightButton) {
    events_->RightButtonDown(ClientPoint(event, image_.devicePixelRatio()));
  }
}

void ClientView::mouseReleaseEvent(QMouseEvent* event) {
  if (events_ != nullptr && event->button() == Qt::LeftButton) {
    events_->LeftButtonUp(ClientPoint(event, image_.devicePixelRatio()));
  }
}

void ClientView::mouseMoveEvent(QMouseEvent* event) {
  if (events_ != nullptr) events_->MouseMove(ClientPoint(event, image_.devicePixelRatio()));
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
