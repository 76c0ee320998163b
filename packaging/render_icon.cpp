// zorvex-render-icon SVG SIZE OUT.png: draws the program's scalable icon into
// a square image of SIZE pixels with a transparent background, for the icon
// theme sizes the desktop asks for. Exit status 0 done, 1 the icon could not
// be read or the image not written, 2 a usage error.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

constexpr int kSmallestSize = 8;
constexpr int kLargestSize = 1024;

bool RenderIcon(const QString& svgPath, int size, const QString& pngPath) {
  QSvgRenderer renderer(svgPath);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "zorvex-render-icon: cannot read %s\n", qPrintable(svgPath));
    return false;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
  }
  if (!image.save(pngPath, "PNG")) {
    std::fprintf(stderr, "zorvex-render-icon: cannot write %s\n", qPrintable(pngPath));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Nothing is shown, so no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  bool sizeRead = false;
  const int size = arguments.size() == 4 ? arguments[2].toInt(&sizeRead) : 0;
  if (!sizeRead || size < kSmallestSize || size > kLargestSize) {
    std::fprintf(stderr, "usage: zorvex-render-icon SVG SIZE OUT.png  (SIZE %d to %d)\n",
                 kSmallestSize, kLargestSize);
    return 2;
  }
  return RenderIcon(arguments[1], size, arguments[3]) ? 0 : 1;
}
