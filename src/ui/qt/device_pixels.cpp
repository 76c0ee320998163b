/*
 * Converts between layout pixels and image pixels at any ratio. Edge defines where a layout pixel
 * begins; rectangles, sizes and the pointer lookup all derive from it, so drawing and hit testing
 * agree.
 */
#include "ui/qt/device_pixels.h"

#include <cmath>

namespace zorvex::qt {

namespace {

// Products that miss a whole number only by rounding in the last bits of a
// double count as that number.
constexpr qreal kSlack = 1e-6;

int Up(qreal value) { return static_cast<int>(std::ceil(value - kSlack)); }
int Down(qreal value) { return static_cast<int>(std::floor(value + kSlack)); }

}  // namespace

DeviceGrid::DeviceGrid(qreal ratio, QPoint origin) : ratio_(ratio), origin_(origin) {}

int DeviceGrid::Edge(int layout, int origin) const {
  // At ratio 1.5 and origin 1, layout pixels 0, 1 and 2 begin at image pixels 1, 2 and 4.
  return Up((origin + layout) * ratio_) - Down(origin * ratio_);
}

QRect DeviceGrid::DeviceRect(const QRect& layout) const {
  if (layout.isEmpty()) return {};
  // QRect's right and bottom are inclusive, hence + 1 to reach the next pixel's edge and - 1 to
  // step back.
  return QRect(QPoint(EdgeX(layout.left()), EdgeY(layout.top())),
               QPoint(EdgeX(layout.right() + 1) - 1, EdgeY(layout.bottom() + 1) - 1));
}

QSize DeviceGrid::DeviceSize(const QSize& layout) const {
  return {EdgeX(layout.width()), EdgeY(layout.height())};
}

QPointF DeviceGrid::Phase() const {
  const QPointF start = QPointF(origin_) * ratio_;
  return start - QPointF(Down(start.x()), Down(start.y()));
}

QPoint DeviceGrid::LayoutPoint(const QPointF& logical) const {
  return {LayoutPixelAt(logical.x(), origin_.x()), LayoutPixelAt(logical.y(), origin_.y())};
}

int DeviceGrid::LayoutPixelAt(qreal logical, int origin) const {
  const int device = Down((origin + logical) * ratio_) - Down(origin * ratio_);
  // A first guess, which the loops move until the pixel's edges enclose `device`. At ratio 1.5 and
  // origin 1, logical 2 lies on image pixel 3, so the guess 2 becomes 1.
  int layout = static_cast<int>(std::floor(logical));
  while (Edge(layout + 1, origin) <= device) ++layout;
  while (Edge(layout, origin) > device) --layout;
  return layout;
}

}  // namespace zorvex::qt
