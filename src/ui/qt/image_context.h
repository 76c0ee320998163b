#pragma once
// A drawing context on the client area's backing image. Positions are layout
// pixels; each fill covers exactly the device pixels of its rectangle at the
// image's pixel ratio and is written straight into the image. Texts are drawn
// black on an opaque white ground in the window's default font, laid out in
// layout pixels and drawn at the image's resolution. What the context drew is
// shown when it is released (at once outside a paint request).

#include <QFontMetrics>
#include <QRect>
#include <QStringList>

#include "ui/qt/client_view.h"
#include "ui/windowing.h"

namespace zorvex::qt {

class ImageContext final : public ui::DrawingContext {
 public:
  explicit ImageContext(ClientView& view) : view_(view) {}
  ~ImageContext() override;
  ImageContext(const ImageContext&) = delete;
  ImageContext& operator=(const ImageContext&) = delete;

  void FillRect(const ui::Rect& rect, ui::Rgb colour) override;
  void DrawText(int x, int y, std::string_view text) override;
  void DrawWrappedText(const ui::Rect& box, std::string_view text) override;

 private:
  void DrawLine(const QPoint& at, const QString& line, const QRect& clip);
  // Fills the layout rectangle, clipped to the image; false if nothing was.
  bool Fill(const QRect& area, QRgb pixel);

  ClientView& view_;
  QRect drawn_;
};

// 0x00BBGGRR as the image's pixel value.
QRgb PixelOf(ui::Rgb colour);

// The lines of text word-wrapped to width: CR, LF and CR LF end a line, lines
// break at blanks, and a word wider than the line stands on a line of its own.
QStringList WrapLines(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace zorvex::qt
