// zorvex-same-picture A B: whether two pictures hold the same pixels. Ends
// with 0 if they do, 1 if they differ (saying where first), 2 if one cannot
// be read.

#include <QColor>
#include <QImage>
#include <QString>
#include <iostream>
#include <string>

namespace {

// Both pictures go through the same 32-bit format, so a palette image and a true-colour one
// compare by colour and not by how they are stored.
bool Load(const char* name, QImage& image) {
  if (image.load(QString::fromLocal8Bit(name))) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    return true;
  }
  std::cerr << "cannot read " << name << '\n';
  return false;
}

// HexArgb puts alpha first, as in #80ff0000, so two pixels that differ only in opacity still print
// differently.
std::string ColourName(QRgb pixel) {
  return QColor::fromRgba(pixel).name(QColor::HexArgb).toStdString();
}

// The sizes are compared first because the loop uses the coordinates of a to read b. Rows go from
// top to bottom, so with differences at (5, 0) and (2, 1) the first reported is (5, 0).
int Compare(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) {
    std::cout << a.width() << " x " << a.height() << " pixels against " << b.width() << " x "
              << b.height();
    return 1;
  }
  long differing = 0;
  QPoint first;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      if (differing++ == 0) first = QPoint(x, y);
    }
  }
  if (differing == 0) return 0;
  std::cout << differing << " pixels differ, the first at (" << first.x() << ", " << first.y()
            << "): " << ColourName(a.pixel(first)) << " against " << ColourName(b.pixel(first));
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: zorvex-same-picture A B\n";
    return 2;
  }
  QImage a, b;
  if (!Load(argv[1], a) || !Load(argv[2], b)) return 2;
  return Compare(a, b);
}
