#include "ui/qt/client_view.h"

#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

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

ui::Point ClientPoint(const QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  return {at.x(), at.y()};
}

}  // namespace

ClientView::ClientView(QWidget* parent)
    : QWidget(parent), image_(kWidth, kHeight, QImage::Format_RGB32) {
  setObjectName(QStringLiteral("clientArea"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(kWidth, kHeight);
  image_.fill(Background());
}

QColor ClientView::Background() const { return palette().color(QPalette::Window); }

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
  if (paintPending_ && !presenting_) {
    DeliverPaint();
    if (event->rect() != rect()) update();  // the logic may have drawn anywhere
  }
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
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
  const QSize wanted = event->size().expandedTo(QSize(kWidth, kHeight));
  if (wanted.width() > image_.width() || wanted.height() > image_.height()) {
    QImage grown(wanted.expandedTo(image_.size()), QImage::Format_RGB32);
    grown.fill(Background());
    QPainter(&grown).drawImage(0, 0, image_);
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
    events_->LeftButtonDown(ClientPoint(event));
  } else if (event->button() == Qt::RightButton) {
    events_->RightButtonDown(ClientPoint(event));
  }
}

void ClientView::mouseReleaseEvent(QMouseEvent* event) {
  if (events_ != nullptr && event->button() == Qt::LeftButton) {
    events_->LeftButtonUp(ClientPoint(event));
  }
}

void ClientView::mouseMoveEvent(QMouseEvent* event) {
  if (events_ != nullptr) events_->MouseMove(ClientPoint(event));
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
