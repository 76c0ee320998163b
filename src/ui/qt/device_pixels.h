#pragma once
// Where the client area's layout pixels lie on the device pixels of its
// window when the screen has more than one device pixel per layout pixel (a
// device pixel ratio above 1, also fractional ones such as 1.5). With the
// client area at logical `origin` in its window, layout pixel x covers the
// window's device pixels from (origin + x) * ratio, rounded up, to where
// x + 1 begins: neighbouring cells share their edge, so no fill leaves a gap
// beside its neighbour or covers part of it, and each layout pixel lands on
// the device pixels that lie under it. The backing image starts at the
// window's device pixel under the client area's origin; at ratio 1, or with
// the origin on a whole device pixel, image and layout pixels line up as
// the ratio says.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace zorvex::qt {

class DeviceGrid {
 public:
  explicit DeviceGrid(qreal ratio = 1, QPoint origin = {});

  qreal Ratio() const { return ratio_; }
  QPoint Origin() const { return origin_; }

  // The image pixel where layout pixel x (or y) begins.
  int EdgeX(int x) const { return Edge(x, origin_.x()); }
  int EdgeY(int y) const { return Edge(y, origin_.y()); }

  // The image pixels that show a rectangle of layout pixels.
  QRect DeviceRect(const QRect& layout) const;
  // The image pixels that hold a layout size, a part pixel counted whole.
  QSize DeviceSize(const QSize& layout) const;
  // How far, in device pixels, the client area's origin lies past the
  // image's first pixel: drawing at layout position p, in logical pixels of
  // the image, belongs at p + Phase() / Ratio().
  QPointF Phase() const;

  // The layout pixel drawn on the device pixel under a position in the
  // client area's logical coordinates (device pixels divided by the ratio).
  QPoint LayoutPoint(const QPointF& logical) const;

  friend bool operator==(const DeviceGrid&, const DeviceGrid&) = default;

 private:
  int Edge(int layout, int origin) const;
  int LayoutPixelAt(qreal logical, int origin) const;

  qreal ratio_;
  QPoint origin_;
};

}  // namespace zorvex::qt
