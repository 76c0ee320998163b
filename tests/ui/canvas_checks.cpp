/*
 * Compares what the fake windowing holds after drawing with what a test expects, either pixel by
 * pixel on the canvas or over the recorded fills. Both checks stop at the first mismatch and put
 * its place in the failure text.
 */
#include "canvas_checks.h"

#include <sstream>

namespace zorvex::testing {

::testing::AssertionResult AllPixels(const FakeWindowing& windowing, const ui::Rect& rect,
                                     ui::Rgb colour) {
  // The right and bottom edges are excluded, so an empty rectangle passes without a pixel being
  // read.
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (windowing.Pixel(x, y) != colour) {
        std::ostringstream message;
        // std::hex comes after the coordinates and stays in force, so x and y print in decimal and
        // both colours in hexadecimal.
        message << "pixel (" << x << ", " << y << ") is 0x" << std::hex << windowing.Pixel(x, y)
                << ", expected 0x" << colour;
        return ::testing::AssertionFailure() << message.str();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult NoEmptyFills(const FakeWindowing& windowing) {
  for (const FakeWindowing::Fill& fill : windowing.fills) {
    if (fill.rect.Width() < 1 || fill.rect.Height() < 1) {
      return ::testing::AssertionFailure()
             << "fill (" << fill.rect.left << ", " << fill.rect.top << ") to (" << fill.rect.right
             << ", " << fill.rect.bottom << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zorvex::testing
