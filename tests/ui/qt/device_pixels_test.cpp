// Layout pixels on the device pixels of the window, at whole and fractional
// pixel ratios and with the client area at whole or part device pixels.

#include "ui/qt/device_pixels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvex::qt {
namespace {

constexpr qreal kRatios[] = {1, 1.1, 1.25, 1.5, 1.75, 2, 2.25, 3};
constexpr int kOrigins[] = {0, 19, 21};

TEST(DeviceGrid, EveryLayoutPixelGetsTheDevicePixelsThatBeginUnderIt) {
  for (const qreal ratio : kRatios) {
    for (const int origin : kOrigins) {
      const DeviceGrid grid(ratio, {0, origin});
      // The image's pixel 0 is the window's device pixel under the origin.
      const qreal start = std::floor(origin * ratio + 1e-9);
      EXPECT_NEAR(grid.Phase().y(), origin * ratio - start, 1e-9) << ratio << " " << origin;
      for (int y = 0; y <= 1000; ++y) {
        const int first = grid.EdgeY(y), next = grid.EdgeY(y + 1);
        ASSERT_GT(next, first) << ratio << " " << origin << " " << y;  // shown, however narrow
        // In the window: the first device pixel whose top is at or below
        // the layout pixel's top.
        const qreal top = (origin + y) * ratio - start;
        ASSERT_GE(first, top - 1e-9) << ratio << " " << origin << " " << y;
        ASSERT_LT(first, top + 1) << ratio << " " << origin << " " << y;
      }
    }
  }
}

TEST(DeviceGrid, RectanglesAndSizes) {
  struct Case {
    QRect layout;
    DeviceGrid grid;
    QRect device;
  } cases[] = {
      {{40, 3, 9, 1}, DeviceGrid(1), {40, 3, 9, 1}},
      {{40, 3, 9, 1}, DeviceGrid(2), {80, 6, 18, 2}},
      {{40, 3, 9, 1}, DeviceGrid(2, {0, 19}), {80, 6, 18, 2}},
      {{40, 3, 9, 1}, DeviceGrid(1.5), {60, 5, 14, 1}},  // 4.5 to 6 holds device row 5 only
      {{41, 0, 9, 2}, DeviceGrid(1.5), {62, 0, 13, 3}},
      // The client area at 28.5 device pixels: image row 0 is window row 28.
      {{40, 0, 9, 1}, DeviceGrid(1.5, {0, 19}), {60, 1, 14, 1}},
      {{40, 1, 9, 1}, DeviceGrid(1.5, {0, 19}), {60, 2, 14, 2}},
      {{0, 0, 0, 5}, DeviceGrid(2), {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.grid.DeviceRect(c.layout), c.device)
        << c.grid.Ratio() << " " << c.grid.Origin().y();
  }
  EXPECT_EQ(DeviceGrid(1).DeviceSize({640, 443}), QSize(640, 443));
  EXPECT_EQ(DeviceGrid(2).DeviceSize({640, 443}), QSize(1280, 886));
  EXPECT_EQ(DeviceGrid(1.5).DeviceSize({640, 443}), QSize(960, 665));  // the half pixel counts
  // From window row 28 (under 28.5) to 691 (under 691.5).
  EXPECT_EQ(DeviceGrid(1.5, {0, 19}).DeviceSize({640, 442}), QSize(960, 664));
}

// Qt reports a pointer on device pixel d of the window at d / ratio; the
// layout pixel is the one drawn on that device pixel, wherever in it the
// pointer is.
TEST(DeviceGrid, APointerOnADevicePixelMeansTheLayoutPixelDrawnThere) {
  for (const qreal ratio : kRatios) {
    for (const int origin : kOrigins) {
      const DeviceGrid grid(ratio, {origin, 0});
      const int start = static_cast<int>(std::floor(origin * ratio + 1e-9));
      for (int window = start; window < start + 1500; ++window) {
        const int x = grid.LayoutPoint({window / ratio - origin, 0}).x();
        const QRect drawn = grid.DeviceRect({x, 0, 1, 1});
        ASSERT_TRUE(drawn.contains(window - start, 0)) << ratio << " " << origin << " " << window;
        ASSERT_EQ(grid.LayoutPoint({(window + 0.75) / ratio - origin, 0}).x(), x)
            << ratio << " " << origin << " " << window;
      }
    }
  }
  // Not rounded to the nearest layout pixel: 40.5 is the second half of 40.
  EXPECT_EQ(DeviceGrid(2).LayoutPoint({40.5, 3.5}), QPoint(40, 3));
  EXPECT_EQ(DeviceGrid(1).LayoutPoint({40, 3}), QPoint(40, 3));
}

}  // namespace
}  // namespace zorvex::qt
