// The program's window on a screen with more device pixels than layout pixels
// (Qt's scale factor, 2 unless QT_SCALE_FACTOR names another): the layout
// lies on the device pixels of its layout pixels, and a click on a device
// pixel means the layout pixel drawn there.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

#include <QScreen>
#include <QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QTest>

#include "resources/menu_resource.h"
#include "support/halt_capture.h"
#include "support/qt/listed_rows.h"
#include "support/qt/qt_test_environment.h"
#include "support/qt/ui_script.h"
#include "ui/headless_windowing.h"
#include "ui/main_window.h"
#include "ui/qt/board_painting.h"
#include "ui/qt/board_window.h"
#include "ui/qt/image_context.h"
#include "ui/qt/zorvex_app.h"

namespace zorvex::qt {
namespace {

using testing::HaltCalled;
using testing::UiScript;

// Run by hand, the program runs at the build's ratio; CTest names the ratio of
// each of its runs.
[[maybe_unused]] const bool kScaled = testing::RunTestsAtScaleFactor(ZORVEX_TEST_SCALE_FACTOR);

// White won in 7 plies, Black won in 4, a draw of 60 plies.
const char* const kFixture = ZORVEX_FIXTURES_DIR "/ui/three_games.pgn";

// The window logic on a client view that is not on screen, with the fixture
// open: what the program draws at a ratio of our choosing.
class Reference {
 public:
  Reference() : windowing_(view_), window_(windowing_) {
    view_.resize(kClientWidth, kClientHeight);
    view_.SetEvents(&window_);
    window_.Command(resources::command::kOpen);
  }
  ~Reference() { view_.SetEvents(nullptr); }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;

  // The client area painted afresh on this grid.
  const QImage& Painted(const DeviceGrid& grid) {
    view_.UseDeviceGrid(grid);
    view_.RequestPaint(true);
    QImage sink(kClientWidth, kClientHeight, QImage::Format_RGB32);
    view_.render(&sink);
    return view_.Image();
  }
  void Click(ui::Point at) { window_.LeftButtonDown(at); }
  const QImage& Image() const { return view_.Image(); }

 private:
  class Windowing final : public ui::HeadlessWindowing {
   public:
    explicit Windowing(ClientView& view) : HeadlessWindowing(std::cerr), view_(view) {}
    std::unique_ptr<ui::DrawingContext> ClientContext() override {
      return std::make_unique<ImageContext>(view_);
    }
    void RequestRepaint(bool erase) override { view_.RequestPaint(erase); }
    bool RunOpenDialog(std::string& fileName) override {
      fileName = kFixture;
      return true;
    }

   private:
    ClientView& view_;
  };

  ClientView view_;
  Windowing windowing_;
  ui::MainWindow window_;
};

// The device pixels that lie wholly inside the logical span [at, at + 1);
// none where the span holds no whole device pixel.
struct Inside {
  int first;
  int last;
};
Inside DevicePixelsInside(int at, qreal ratio) {
  return {static_cast<int>(std::ceil(at * ratio - 1e-9)),
          static_cast<int>(std::floor((at + 1) * ratio + 1e-9)) - 1};
}

// The layout pixels (from `origin`, in logical pixels) that device pixel
// `device` overlaps along one axis: from `first` to `last`; `whole` if it
// lies inside one.
struct Under {
  int first;
  int last;
  bool whole;
};
Under LayoutPixelsUnder(int device, qreal ratio, int origin) {
  const qreal top = device / ratio - origin, bottom = (device + 1) / ratio - origin;
  const int first = static_cast<int>(std::floor(top + 1e-9));
  const int last = static_cast<int>(std::ceil(bottom - 1e-9)) - 1;
  return {first, last, first == last};
}

class ScaledWindowTest : public ::testing::Test {
 protected:
  // Opens the fixture in the program as a file named at start, runs `check`
  // once the grid is on screen, and closes the window: the program ends
  // with 0.
  void WithGridShown(const std::function<void()>& check) {
    app_.OpenAtStart(kFixture);
    script_
        .When([this] { return Loaded(); },
              [this, &check] {
                ASSERT_GT(Ratio(), 1) << "the screen must have more device pixels than "
                                         "layout pixels (QT_SCALE_FACTOR)";
                check();
              })
        .When([] { return true; }, [this] { app_.Frame().close(); });
    std::optional<int> code;
    try {
      app_.Run();
    } catch (const HaltCalled& halt) {
      code = halt.exitCode;
    }
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(script_.Done());
  }

  bool Loaded() { return app_.Window().State().list.state.count == 3 && !View().PaintPending(); }
  ClientView& View() { return app_.Frame().Client(); }
  qreal Ratio() { return app_.Frame().devicePixelRatio(); }
  int RowOf(std::int16_t gameNumber) {
    return testing::PixelRowOf(app_.Window().State().list, gameNumber);
  }
  static int CellX(int ply) { return 40 + (ply - 1) * 9 + 4; }

  // A left click as the platform reports it: at a device pixel of the main
  // window, in the platform's own coordinates.
  void ClickDevicePixel(QPoint device) {
    QWindow* window = app_.Frame().windowHandle();
    const QPointF local(device);
    const QPointF global = local + QPointF(window->position()) * Ratio();
    using Events = QWindowSystemInterface;
    Events::handleMouseEvent<Events::AsynchronousDelivery>(
        window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    Events::handleMouseEvent<Events::AsynchronousDelivery>(
        window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    Events::flushWindowSystemEvents();
  }
  // Where the client area starts in the main window, in logical pixels.
  QPoint ClientOrigin() { return View().mapTo(&app_.Frame(), QPoint(0, 0)); }

  ZorvexApp app_{ui::LoadGamesUnlessCancelled, [](int code) { throw HaltCalled{code}; }};
  UiScript script_;
};

// Every device pixel of the window shows the layout pixel it lies on, or
// where it straddles two, one of them: no cell leaves a gap, none spreads.
TEST_F(ScaledWindowTest, EveryDevicePixelShowsTheLayoutPixelItLiesOn) {
  WithGridShown([this] {
    const qreal ratio = Ratio();
    EXPECT_EQ(View().Image().devicePixelRatio(), ratio);
    EXPECT_EQ(View().Grid().Ratio(), ratio);
    Reference reference;
    const QImage layout = reference.Painted(DeviceGrid(1)).copy();
    ASSERT_EQ(layout.size(), QSize(640, 443));

    const QImage window = app_.Frame().grab().toImage();
    const QPoint origin = ClientOrigin();
    const Inside across = DevicePixelsInside(origin.x(), ratio);
    const Inside down = DevicePixelsInside(origin.y(), ratio);
    const Inside right = DevicePixelsInside(origin.x() + 639, ratio);
    const Inside bottom = DevicePixelsInside(origin.y() + 442, ratio);
    ASSERT_LE(right.last, window.width());
    ASSERT_LE(bottom.last, window.height());
    int wrong = 0;
    for (int y = down.first; y <= bottom.last; ++y) {
      const Under rows = LayoutPixelsUnder(y, ratio, origin.y());
      for (int x = across.first; x <= right.last; ++x) {
        const Under columns = LayoutPixelsUnder(x, ratio, origin.x());
        bool shown = false;
        for (int ly = rows.first; ly <= rows.last; ++ly) {
          for (int lx = columns.first; lx <= columns.last; ++lx) {
            shown = shown || (layout.valid(lx, ly) && layout.pixel(lx, ly) == window.pixel(x, y));
          }
        }
        if (!shown && wrong++ < 5) {
          ADD_FAILURE() << "device " << x << "," << y << " layout " << columns.first << ","
                        << rows.first << (columns.whole && rows.whole ? " wholly" : "");
        }
      }
    }
    EXPECT_EQ(wrong, 0);
    // The backing image itself, at a whole ratio: layout pixel (x, y) is
    // device pixel (ratio x, ratio y) and the ones right and below it.
    if (ratio == std::floor(ratio)) {
      const int r = static_cast<int>(ratio), x = CellX(3), y = RowOf(2);
      for (const QPoint& at : {QPoint(r * x, r * y), QPoint(r * x + r - 1, r * y + r - 1)}) {
        EXPECT_EQ(View().Image().pixel(at), layout.pixel(x, y)) << at.x() << "," << at.y();
      }
    }
  });
}

TEST_F(ScaledWindowTest, AClickOnADevicePixelShowsTheGameAndPlyOfTheCellDrawnThere) {
  WithGridShown([this] {
    const qreal ratio = Ratio();
    Reference reference;
    reference.Painted(View().Grid());
    const QRect client(QPoint(0, 0), View().Grid().DeviceSize({640, 443}));
    const struct Case {
      std::int16_t gameNumber;
      int ply;
    } cases[] = {{2, 3}, {1, 1}, {3, 56}};
    for (const Case& c : cases) {
      const ui::Point cell{CellX(c.ply), RowOf(c.gameNumber)};
      const QPoint origin = ClientOrigin();
      const Inside across = DevicePixelsInside(origin.x() + cell.x, ratio);
      const Inside down = DevicePixelsInside(origin.y() + cell.y, ratio);
      // Below ratio 1.5 some layout pixels hold no whole device pixel.
      if (across.first > across.last || down.first > down.last) continue;
      for (const QPoint& at : {QPoint(across.first, down.first), QPoint(across.last, down.last)}) {
        SCOPED_TRACE(::testing::Message() << "game " << c.gameNumber << " ply " << c.ply
                                          << " device " << at.x() << "," << at.y());
        ClickDevicePixel(at);
        const ui::MainWindowState& state = app_.Window().State();
        EXPECT_EQ(state.mousePoint, cell);
        EXPECT_EQ(state.currentGame, cell.y + 1);
        // The information box says what a click on that cell says.
        reference.Click(cell);
        EXPECT_EQ(View().Image().copy(client), reference.Image().copy(client));
      }
      // A neighbouring ply or game would say something else.
      reference.Click({cell.x + 9, cell.y});
      EXPECT_NE(View().Image().copy(client), reference.Image().copy(client));
      reference.Click({cell.x, cell.y == 0 ? 1 : cell.y - 1});
      EXPECT_NE(View().Image().copy(client), reference.Image().copy(client));
    }
  });
}

// The board window draws at the screen's resolution: its picture has the
// screen's device pixels, each square a whole block of them in its colour,
// a1 dark, with no blur along the squares' edges.
TEST(ScaledBoardWindow, DrawsTheBoardOnTheScreensDevicePixels) {
  BoardWindow board({});
  ui::BoardFrame frame;
  board.SetFrame(frame);  // an empty board
  board.resize(440, 520);
  board.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&board, 5000));
  const qreal ratio = board.devicePixelRatioF();
  EXPECT_GT(ratio, 1);
  const QImage shown = board.grab().toImage();
  EXPECT_EQ(shown.devicePixelRatio(), ratio);
  EXPECT_EQ(shown.width(), std::lround(440 * ratio));
  const QRectF area = board.BoardRect();
  const qreal side = area.width() / 8;
  int wrong = 0;
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) {
      const QColor colour = (file + rank) % 2 == 0 ? kDarkSquare : kLightSquare;
      // Every device pixel wholly inside the square.
      const QRectF square(area.left() + (file - 1) * side, area.top() + (8 - rank) * side, side,
                          side);
      const int left = static_cast<int>(std::ceil(square.left() * ratio));
      const int right = static_cast<int>(std::floor(square.right() * ratio));
      const int top = static_cast<int>(std::ceil(square.top() * ratio));
      const int bottom = static_cast<int>(std::floor(square.bottom() * ratio));
      for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
          if (shown.pixelColor(x, y) != colour && wrong++ < 5) {
            ADD_FAILURE() << "square " << file << rank << " at device " << x << "," << y;
          }
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace zorvex::qt
