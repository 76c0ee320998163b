// Drawing into the client area's backing image.

#include "ui/qt/image_context.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "ui/qt/device_pixels.h"

namespace zorvex::qt {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

class ImageContextTest : public ::testing::Test {
 protected:
  // The view is never shown, so its image keeps the ratio a test gives it. White everywhere at the
  // start means that a pixel other than kWhite was drawn by the test.
  ImageContextTest() { view_.Image().fill(kWhite); }

  // The part of the image the text was drawn into, drawn afresh.
  QImage Wrapped(const ui::Rect& box, std::string_view text) {
    // Filled again on each call, so that two results can be compared without the ink of the first
    // showing in the second.
    view_.Image().fill(kWhite);
    ImageContext(view_).DrawWrappedText(box, text);
    // Layout coordinates serve as image coordinates here, which holds only at ratio 1: the box
    // {10, 263, 630, 313} is the copy at 10, 263 of 620 by 50 pixels.
    return view_.Image().copy(box.left, box.top, box.Width(), box.Height());
  }
  static bool Blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != kWhite) return false;
      }
    }
    return true;
  }
  // Counts the rows with at least one pixel that is not white. The length of a line does not
  // matter, so a second line of text raises the count while a longer first line need not.
  int InkRows(const QImage& image) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
      bool ink = false;
      for (int x = 0; x < image.width(); ++x) ink = ink || image.pixel(x, y) != kWhite;
      rows += ink ? 1 : 0;
    }
    return rows;
  }

  ClientView view_;
};

TEST_F(ImageContextTest, FillsAreInTheColoursGivenAsBlueGreenRed) {
  struct Case {
    ui::Rgb colour;
    QRgb pixel;
  } cases[] = {
      {0x000000FF, qRgb(255, 0, 0)},     {0x0000FF00, qRgb(0, 255, 0)},
      {0x00FF0000, qRgb(0, 0, 255)},     {0x0000FFFF, qRgb(255, 255, 0)},
      {0x007F7F7F, qRgb(127, 127, 127)}, {0x00123456, qRgb(0x56, 0x34, 0x12)},
  };
  for (const Case& c : cases) {
    // The right and bottom edges are exclusive: columns 3 and 4 and rows 4 and 5 are filled, and
    // (4, 5) is the last corner. The colour holds red in its lowest byte, so 0x00123456 has red
    // 0x56, green 0x34 and blue 0x12.
    ImageContext(view_).FillRect({3, 4, 5, 6}, c.colour);
    EXPECT_EQ(view_.Image().pixel(4, 5), c.pixel) << std::hex << c.colour;
  }
}

TEST_F(ImageContextTest, FillsAreClippedToTheImageAndEmptyOnesDrawNothing) {
  ImageContext context(view_);
  context.FillRect({600, 430, 700, 500}, 0x000000FF);
  // Only pixel (0, 0) of this rectangle lies in the image; (1, 1) is the first one past its
  // exclusive edges.
  context.FillRect({-5, -5, 1, 1}, 0x0000FF00);
  context.FillRect({10, 10, 10, 20}, 0x00FF0000);  // no width
  // Were the edges swapped into order, this would fill columns 20 to 29, which is why (25, 15) is
  // looked at below.
  context.FillRect({30, 10, 20, 20}, 0x00FF0000);  // negative width
  EXPECT_EQ(view_.Image().pixel(639, 442), qRgb(255, 0, 0));
  EXPECT_EQ(view_.Image().pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(view_.Image().pixel(1, 1), kWhite);
  EXPECT_EQ(view_.Image().pixel(10, 15), kWhite);
  EXPECT_EQ(view_.Image().pixel(25, 15), kWhite);
}

TEST_F(ImageContextTest, ATextIsDrawnOnAnOpaqueGroundSoANewOneCoversTheOld) {
  ImageContext(view_).DrawText(100, 100, " 10 ");
  const QImage ten = view_.Image().copy(100, 100, 60, 20);
  EXPECT_FALSE(Blank(ten));
  // On a transparent ground the ink of the 9 would stay under the second 10, and the last copy
  // would differ from the first.
  ImageContext(view_).DrawText(100, 100, "  9 ");
  ImageContext(view_).DrawText(100, 100, " 10 ");
  EXPECT_EQ(view_.Image().copy(100, 100, 60, 20), ten);
}

TEST_F(ImageContextTest, WrappedTextDecodesWindows1252AndMultiByteUtf8) {
  const ui::Rect box{10, 263, 630, 313};
  struct Case {
    const char* name;
    std::string bytes;
    std::string same;  // drawn the same way
  } cases[] = {
      {"euro sign and quotes from 0x80-0x9F", "\x80 \x93Nimzo\x94",
       "\xE2\x82\xAC \xE2\x80\x9CNimzo\xE2\x80\x9D"},
      {"e acute", "R\xE9ti", "R\xC3\xA9ti"},
  };
  // The single bytes in the first column are not valid UTF-8: 0xE9, for one, would have to be
  // followed by continuation bytes, not by a "t". The blank check matters because two empty
  // drawings would also compare equal.
  for (const Case& c : cases) {
    const QImage drawn = Wrapped(box, c.bytes);
    EXPECT_FALSE(Blank(drawn)) << c.name;
    EXPECT_EQ(drawn, Wrapped(box, c.same)) << c.name;
  }
  // Read as UTF-8, the Windows-1252 e acute would not come out the same.
  EXPECT_NE(Wrapped(box, "R\xC3\xA9ti"), Wrapped(box, "R\xC3\x83\xC2\xA9ti"));
}

TEST_F(ImageContextTest, WrappedTextBreaksAtCrAndStaysInItsBox) {
  const int line = QFontMetrics(view_.font()).height();
  // Five lines high, so that a second line has room and is not cut off by the box.
  const ui::Rect box{10, 100, 630, 100 + 5 * line};
  const int oneLine = InkRows(Wrapped(box, "1.e4 e5"));
  EXPECT_GT(oneLine, 0);
  EXPECT_GT(InkRows(Wrapped(box, "1.e4 e5\r#1 Kasparov - Karpov")), oneLine);
  // Nothing is drawn outside the box, however long the text.
  view_.Image().fill(kWhite);
  // The run of 400 letters has no blank to break at and is far wider than the 50 pixels of the
  // box, and the CR asks for a second line where only one fits. The two copies below cover what is
  // right of the box and what is under it.
  ImageContext(view_).DrawWrappedText({10, 100, 60, 100 + line}, std::string(400, 'x') + "\rb");
  EXPECT_TRUE(Blank(view_.Image().copy(60, 0, 580, 443)));
  EXPECT_TRUE(Blank(view_.Image().copy(0, 100 + line, 640, 443 - 100 - line)));
}

// Each fill at its exact device pixels: the cells of a row, filled left to
// right or right to left, give the same image (no cell covers part of its
// neighbour) and leave nothing unfilled between them.
TEST_F(ImageContextTest, NeighbouringCellsMeetExactlyAtEveryPixelRatio) {
  // None of the three cell colours, so a pixel that differs from it has been filled.
  constexpr QRgb kUnfilled = 0xFFFF00FF;
  const ui::Rgb colours[] = {0x000000FF, 0x0000FF00, 0x00FF0000};
  // At a fractional ratio equal cells get unequal widths. At 1.5 with no origin the cell from 41
  // to 50 runs over device columns 62 to 74, 13 of them, and the next one over 75 to 88, 14 of
  // them. The origins shift where the layout edges fall between device pixels.
  const DeviceGrid grids[] = {DeviceGrid(1),   DeviceGrid(1.25),
                              DeviceGrid(1.5), DeviceGrid(1.5, {0, 19}),
                              DeviceGrid(2),   DeviceGrid(2.5, {3, 19})};
  for (const DeviceGrid& grid : grids) {
    SCOPED_TRACE(::testing::Message()
                 << grid.Ratio() << " at " << grid.Origin().x() << "," << grid.Origin().y());
    // Set before painting, since the size of the image and the device pixels of each fill follow
    // from the grid.
    view_.UseDeviceGrid(grid);
    auto paint = [&](bool leftToRight) {
      view_.Image().fill(kUnfilled);
      ImageContext context(view_);
      for (int i = 0; i < 30; ++i) {
        const int cell = leftToRight ? i : 29 - i;
        for (int row = 0; row < 5; ++row) {
          // Cells side by side and one above the other differ in colour, so a fill that ran into
          // its neighbour would make the result depend on the order of filling.
          const ui::Rgb colour = colours[static_cast<std::size_t>((cell + row) % 3)];
          context.FillRect({41 + cell * 9, row, 50 + cell * 9, row + 1}, colour);
        }
      }
      // A copy of its own, because the second call paints into the view's image again while the
      // first result is still needed.
      return view_.Image().copy();
    };
    const QImage forward = paint(true);
    EXPECT_EQ(paint(false), forward);
    // The whole row as one rectangle: at ratio 2 it begins at column 82 and is 540 by 10 device
    // pixels. Holes are counted inside it and filled pixels over the whole image, so the two
    // checks together also rule out a fill beside it.
    const QRect cells = grid.DeviceRect({41, 0, 30 * 9, 5});
    int unfilled = 0, filled = 0;
    for (int y = 0; y < forward.height(); ++y) {
      for (int x = 0; x < forward.width(); ++x) {
        const bool isFilled = forward.pixel(x, y) != kUnfilled;
        if (cells.contains(x, y)) unfilled += isFilled ? 0 : 1;
        filled += isFilled ? 1 : 0;
      }
    }
    EXPECT_EQ(unfilled, 0);
    EXPECT_EQ(filled, cells.width() * cells.height());  // nothing beside the row
  }
}

TEST_F(ImageContextTest, AtRatioTwoALayoutPixelIsTwoByTwoDevicePixels) {
  view_.UseDeviceGrid(DeviceGrid(2));
  EXPECT_EQ(view_.Image().size(), QSize(1280, 886));
  EXPECT_EQ(view_.LayoutRect(), QRect(0, 0, 640, 443));
  view_.Image().fill(kWhite);
  ImageContext(view_).FillRect({3, 4, 5, 6}, 0x000000FF);
  const QRgb red = qRgb(255, 0, 0);
  // Layout columns 3 and 4 become device columns 6 to 9, and rows 4 and 5 become 8 to 11. These
  // are the four corners; the points in the next loop lie one pixel beyond each side.
  for (const QPoint& in : {QPoint(6, 8), QPoint(9, 8), QPoint(6, 11), QPoint(9, 11)}) {
    EXPECT_EQ(view_.Image().pixel(in), red) << in.x() << "," << in.y();
  }
  for (const QPoint& out : {QPoint(5, 8), QPoint(10, 8), QPoint(6, 7), QPoint(6, 12)}) {
    EXPECT_EQ(view_.Image().pixel(out), kWhite) << out.x() << "," << out.y();
  }
  ImageContext(view_).FillRect({600, 430, 700, 500}, 0x000000FF);  // clipped to the layout
  EXPECT_EQ(view_.Image().pixel(1279, 885), red);
}

// What the text touches lies on its white ground, also where device and
// layout pixels do not line up.
TEST_F(ImageContextTest, TextStaysOnItsGroundAtAFractionalRatio) {
  constexpr QRgb kRed = 0xFFFF0000;
  const DeviceGrid grid(1.5, {0, 19});
  view_.UseDeviceGrid(grid);
  view_.Image().fill(kRed);
  // Layout column 101 begins at 151.5 device pixels, in the middle of one, so ground and glyphs
  // have to agree on how that is rounded.
  ImageContext(view_).DrawText(101, 101, "Wg|j 1.e4");
  const QImage& image = view_.Image();
  QRect touched;
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == kRed) continue;
      // Uniting with a null rectangle gives the other one, so this grows from the first touched
      // pixel to the bounds of them all.
      touched |= QRect(x, y, 1, 1);
      ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
  }
  EXPECT_GT(ink, 20);
  const QFontMetrics metrics(view_.font());
  EXPECT_EQ(touched,
            grid.DeviceRect({101, 101, metrics.horizontalAdvance("Wg|j 1.e4"), metrics.height()}));
  // Equal bounds do not show that the ground has no gaps, so each pixel within them is checked
  // too.
  for (int y = touched.top(); y <= touched.bottom(); ++y) {
    for (int x = touched.left(); x <= touched.right(); ++x) {
      ASSERT_NE(image.pixel(x, y), kRed) << x << "," << y;
    }
  }
}

// At ratio 2 the text takes its layout place but is drawn with the font at
// twice the size, not as the ratio 1 text enlarged.
TEST_F(ImageContextTest, TextAtRatioTwoIsDrawnAtTheScreensResolution) {
  const ui::Rect box{10, 100, 630, 150};
  const QImage single = Wrapped(box, "1.e4 e5 2.Nf3 #1 Kasparov - Karpov");
  view_.UseDeviceGrid(DeviceGrid(2));
  view_.Image().fill(kWhite);
  ImageContext(view_).DrawWrappedText(box, "1.e4 e5 2.Nf3 #1 Kasparov - Karpov");
  // Wrapped() copies by layout coordinates and would take the wrong part here, so the box is given
  // doubled: 10, 100 and 620 by 50 become 20, 200 and 1240 by 100.
  const QImage twice = view_.Image().copy(20, 200, 1240, 100);
  EXPECT_NE(twice, single.scaled(1240, 100));
  // About the same ink per layout pixel, at four device pixels each.
  auto inkOf = [](const QImage& image) {
    // Weighted by darkness: white adds 0, black 255, and the grey of a smoothed edge something
    // between.
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
    }
    return ink;
  };
  EXPECT_NEAR(inkOf(twice) / 4, inkOf(single), inkOf(single) * 0.25);
}

TEST(WrapLines, BreaksAtBlanksAndLineEnds) {
  const QFontMetrics metrics(QFont{});
  // Exactly the width of the first three words, so they still fit on one line and the fourth must
  // go to the next.
  const int width = metrics.horizontalAdvance(QStringLiteral("1.e4 e5 2.Nf3"));
  struct Case {
    const char* text;
    QStringList lines;
  } cases[] = {
      {"1.e4 e5 2.Nf3 Nc6", {"1.e4 e5 2.Nf3", "Nc6"}},
      {"a\rb\r\nc\nd", {"a", "b", "c", "d"}},
      {"1.e4\r\r#5", {"1.e4", "", "#5"}},
      {"Supercalifragilisticexpialidocious x", {"Supercalifragilisticexpialidocious", "x"}},
      {"", {""}},
  };
  // The blank at a break is dropped, CR LF counts as one line end, and two CRs leave an empty line
  // between them. A word too wide for the line stays whole, and an empty text is still one line.
  for (const Case& c : cases) {
    EXPECT_EQ(WrapLines(QString::fromLatin1(c.text), metrics, width), c.lines) << c.text;
  }
}

}  // namespace
}  // namespace zorvex::qt
