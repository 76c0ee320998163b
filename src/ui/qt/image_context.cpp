/*
 * Draws fills and texts into the view's backing image and collects in drawn_ the layout rectangle
 * they touched, which the destructor hands to the view. Each text line first gets its white ground
 * through the same Fill that serves FillRect, and is painted only if some of that ground lies in
 * the image. Wrapped text is split into lines first, then each line is drawn the same way, clipped
 * to its box.
 */
#include "ui/qt/image_context.h"

#include <algorithm>
#include <cstdint>

#include <QPainter>
#include <QRegularExpression>

#include "ui/qt/device_pixels.h"
#include "ui/qt/program_text.h"

namespace zorvex::qt {

namespace {

// Empty when the rectangle has no width or height.
QRect ToQRect(const ui::Rect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return {};
  // The right and bottom edges are exclusive in ui::Rect but inclusive in QRect: left 10 and right
  // 20 become columns 10 to 19.
  return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

void WrapParagraph(const QString& paragraph, const QFontMetrics& metrics, int width,
                   QStringList& lines) {
  QString line;
  // Kept apart from line.isEmpty(), because a leading blank yields an empty first word: " a"
  // splits into "" and "a" and is joined again as " a".
  bool lineEmpty = true;
  for (const QString& word : paragraph.split(QLatin1Char(' '))) {
    const QString longer = lineEmpty ? word : line + QLatin1Char(' ') + word;
    if (lineEmpty || metrics.horizontalAdvance(longer) <= width) {
      line = longer;
      lineEmpty = false;
    } else {
      lines.append(line);
      line = word;
    }
  }
  // An empty paragraph adds one empty line here, so blank lines keep their height.
  lines.append(line);
}

}  // namespace

QRgb PixelOf(ui::Rgb colour) {
  return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
              static_cast<int>((colour >> 16) & 0xFF));
}

QStringList WrapLines(const QString& text, const QFontMetrics& metrics, int width) {
  // CR LF is tried first, so that the pair ends one line and not two.
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  QStringList lines;
  for (const QString& paragraph : text.split(lineEnd)) {
    WrapParagraph(paragraph, metrics, width, lines);
  }
  return lines;
}

ImageContext::~ImageContext() { view_.Present(drawn_); }

void ImageContext::FillRect(const ui::Rect& rect, ui::Rgb colour) {
  const QRect area = ToQRect(rect);
  if (Fill(area, PixelOf(colour))) drawn_ |= area & view_.LayoutRect();
}

bool ImageContext::Fill(const QRect& area, QRgb pixel) {
  QImage& image = view_.Image();
  // Clipping to the image keeps the writes below within its scan lines.
  const QRect device = view_.Grid().DeviceRect(area & view_.LayoutRect()) & image.rect();
  if (device.isEmpty()) return false;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill_n(line + device.left(), device.width(), pixel);
  }
  return true;
}

void ImageContext::DrawText(int x, int y, std::string_view text) {
  DrawLine(QPoint(x, y), DisplayText(text), view_.LayoutRect());
}

void ImageContext::DrawWrappedText(const ui::Rect& box, std::string_view text) {
  const QRect clip = ToQRect(box) & view_.LayoutRect();
  if (clip.isEmpty()) return;
  const QFontMetrics metrics(view_.font());
  const QStringList lines = WrapLines(DisplayText(text), metrics, box.Width());
  int top = box.top;
  for (const QString& line : lines) {
    // A line that starts inside the box is drawn and cut at its edge: with height 30 and lines of
    // 16, the second shows 14 pixels.
    if (top >= box.bottom) break;
    DrawLine(QPoint(box.left, top), line, clip);
    top += metrics.height();
  }
}

void ImageContext::DrawLine(const QPoint& at, const QString& line, const QRect& clip) {
  const QFontMetrics metrics(view_.font());
  const QRect extent = QRect(at, QSize(metrics.horizontalAdvance(line), metrics.height())) & clip;
  if (!Fill(extent, qRgb(255, 255, 255))) return;
  // The painter draws at the image's ratio with the font scaled to it; its
  // clip is the ground's device rectangle exactly, so no ink falls beside it.
  QImage& image = view_.Image();
  const DeviceGrid& grid = view_.Grid();
  const QRectF ground = grid.DeviceRect(extent) & image.rect();
  QPainter painter(&image);
  // Set before the translation, so that the phase does not shift the clip.
  painter.setClipRect(QRectF(ground.topLeft() / grid.Ratio(), ground.size() / grid.Ratio()));
  painter.translate(grid.Phase() / grid.Ratio());
  painter.setFont(view_.font());
  painter.setPen(Qt::black);
  // drawText takes the baseline, while the position given is the top of the line.
  painter.drawText(QPoint(at.x(), at.y() + metrics.ascent()), line);
  drawn_ |= extent;
}

}  // namespace zorvex::qt
