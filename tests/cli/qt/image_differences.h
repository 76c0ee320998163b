#pragma once
// How far two pictures of the client area are apart.

#include <QImage>

namespace zorvex::testing {

// The number of pixels in which the two images differ; more than all of
// them when their sizes differ.
inline int Differences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return count;
}

}  // namespace zorvex::testing
