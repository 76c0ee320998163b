// The client area: its backing image, paint requests and input.

#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QtTest/QTest>

#include "recording_events.h"
#include "ui/qt/image_context.h"
#include "ui/qt/main_frame.h"

namespace zorvex::qt {
namespace {

using testing::RecordingEvents;

constexpr ui::Rgb kRed = 0x000000FF;
constexpr ui::Rgb kBlue = 0x00FF0000;
constexpr ui::Rgb kYellow = 0x0000FFFF;

QRgb Shown(QWidget& widget, int x, int y) { return widget.grab().toImage().pixel(x, y); }

void Fill(ClientView& view, const ui::Rect& rect, ui::Rgb colour) {
  ImageContext(view).FillRect(rect, colour);
}

class ClientViewTest : public ::testing::Test {
 protected:
  ClientViewTest() {
    frame_.SetEvents(&events_);
    frame_.show();
    Settle();
  }
  void Settle() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !view_.PaintPending(); }));
    QCoreApplication::processEvents();
  }

  RecordingEvents events_;
  MainFrame frame_{{}};
  ClientView& view_ = frame_.Client();
};

TEST_F(ClientViewTest, OpensExactlyAtTheLayoutsSizeWithTheImageBehind) {
  EXPECT_EQ(view_.size(), QSize(640, 443));
  EXPECT_EQ(view_.Image().size(), QSize(640, 443));
  EXPECT_GE(events_.paints, 1);  // the window on screen is painted
  EXPECT_EQ(view_.Image().pixel(320, 200), view_.Background().rgb());
}

TEST_F(ClientViewTest, TheImageHoldsWhatAContextFilledAndThePaintEventShowsIt) {
  Fill(view_, {40, 0, 49, 1}, kRed);
  EXPECT_EQ(view_.Image().pixel(40, 0), qRgb(255, 0, 0));
  EXPECT_EQ(view_.Image().pixel(48, 0), qRgb(255, 0, 0));
  EXPECT_EQ(view_.Image().pixel(49, 0), view_.Background().rgb());  // right edge exclusive
  EXPECT_EQ(view_.Image().pixel(40, 1), view_.Background().rgb());  // bottom edge exclusive
  EXPECT_EQ(Shown(view_, 44, 0), qRgb(255, 0, 0));
}

TEST_F(ClientViewTest, DrawingOutsideAPaintRequestDoesNotPaintTheLogic) {
  const int paints = events_.paints;
  Fill(view_, {10, 400, 630, 440}, kYellow);
  QCoreApplication::processEvents();
  EXPECT_EQ(events_.paints, paints);
  EXPECT_EQ(Shown(view_, 300, 420), qRgb(255, 255, 0));
}

TEST_F(ClientViewTest, DrawingOutsideAPaintAppearsOnScreenAtOnce) {
  QTest::qWait(20);  // the screen was last brought up to date a while ago
  Fill(view_, {10, 400, 630, 440}, kBlue);
  // No event has been handled since: the window's own pixels show it.
  const QPoint at = view_.mapTo(&frame_, QPoint(300, 420));
  const QImage screen = frame_.screen()->grabWindow(frame_.winId()).toImage();
  EXPECT_EQ(screen.pixel(at), qRgb(0, 0, 255));
}

TEST_F(ClientViewTest, ALaterPaintReplacesWhatWasDrawnDirectly) {
  Fill(view_, {0, 0, 640, 443}, kYellow);
  events_.paint = [this] { Fill(view_, {0, 0, 640, 10}, kBlue); };
  view_.RequestPaint(false);
  Settle();
  EXPECT_EQ(Shown(view_, 5, 5), qRgb(0, 0, 255));
  EXPECT_EQ(Shown(view_, 5, 300), qRgb(255, 255, 0));  // not erased

  view_.RequestPaint(true);
  Settle();
  EXPECT_EQ(Shown(view_, 5, 5), qRgb(0, 0, 255));
  EXPECT_EQ(Shown(view_, 5, 300), view_.Background().rgb());  // erased before the paint
}

TEST_F(ClientViewTest, RequestsBeforeThePaintEventComeAsOnePaint) {
  const int paints = events_.paints;
  view_.RequestPaint(false);
  view_.RequestPaint(true);
  Settle();
  EXPECT_EQ(events_.paints, paints + 1);
}

TEST_F(ClientViewTest, TheImageGrowsWithTheWindowAndKeepsItsContent) {
  Fill(view_, {0, 0, 2, 2}, kRed);
  const int paints = events_.paints;
  frame_.resize(frame_.width() + 100, frame_.height() + 50);
  Settle();
  EXPECT_EQ(view_.Image().size(), QSize(740, 493));
  EXPECT_EQ(view_.Image().pixel(739, 492), view_.Background().rgb());
  EXPECT_GT(events_.paints, paints);  // the whole window is redrawn when resized
  Fill(view_, {700, 480, 740, 493}, kBlue);
  EXPECT_EQ(Shown(view_, 720, 490), qRgb(0, 0, 255));
}

TEST_F(ClientViewTest, MouseInputReachesTheLogicWithTheClientPosition) {
  QTest::mousePress(&view_, Qt::LeftButton, {}, QPoint(60, 4));
  QTest::mouseRelease(&view_, Qt::LeftButton, {}, QPoint(60, 4));
  // A quick second click is a press of its own.
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(61, 5),
                          view_.mapToGlobal(QPointF(61, 5)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
  QCoreApplication::sendEvent(&view_, &doubleClick);
  QTest::mousePress(&view_, Qt::RightButton, {}, QPoint(7, 300));
  QTest::mouseRelease(&view_, Qt::RightButton, {}, QPoint(7, 300));  // not delivered
  // QTest's move only sets the cursor, which sends nothing when the cursor is
  // there already (from an earlier run of the test in the same process).
  QMouseEvent move(QEvent::MouseMove, QPointF(200, 100), view_.mapToGlobal(QPointF(200, 100)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&view_, &move);
  using Mouse = RecordingEvents::Mouse;
  const std::vector<Mouse> expected = {{"left down", {60, 4}},
                                       {"left up", {60, 4}},
                                       {"left down", {61, 5}},
                                       {"right down", {7, 300}},
                                       {"move", {200, 100}}};
  std::vector<Mouse> presses = events_.mouse;
  // Moves the platform adds on its own are of no interest here.
  std::erase_if(presses, [](const Mouse& m) {
    return m.what == "move" && !(m.at == ui::Point{200, 100});
  });
  EXPECT_EQ(presses, expected);
  EXPECT_TRUE(view_.hasMouseTracking());
}

TEST_F(ClientViewTest, OnScreenTheImageKeepsTheScreensPixelRatio) {
  view_.UseDeviceGrid(DeviceGrid(2));
  Settle();
  EXPECT_EQ(view_.Image().devicePixelRatio(), frame_.devicePixelRatio());
  EXPECT_EQ(view_.Image().size(), QSize(640, 443));
}

// Off screen the image stays at the ratio it was given; a position Qt gives
// between two device pixels is the layout pixel drawn on the first.
TEST(ClientViewAtRatioTwo, MousePositionsAreTheLayoutPixelsDrawnUnderThePointer) {
  RecordingEvents events;
  ClientView view;
  view.SetEvents(&events);
  view.UseDeviceGrid(DeviceGrid(2));
  EXPECT_EQ(view.Image().size(), QSize(1280, 886));
  const struct Case {
    QPointF at;  // logical, as Qt gives it: device pixels divided by 2
    ui::Point layout;
  } cases[] = {
      {{40, 3}, {40, 3}}, {{40.5, 3.5}, {40, 3}}, {{41, 4}, {41, 4}}, {{639.5, 442.5}, {639, 442}}};
  for (const Case& c : cases) {
    QMouseEvent press(QEvent::MouseButtonPress, c.at, view.mapToGlobal(c.at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
    ASSERT_FALSE(events.mouse.empty());
    EXPECT_EQ(events.mouse.back(), (RecordingEvents::Mouse{"left down", c.layout}))
        << c.at.x() << "," << c.at.y();
  }
}

TEST_F(ClientViewTest, KeysReachTheLogicAsVirtualKeyCodes) {
  QTest::keyClick(&view_, Qt::Key_Insert);
  QTest::keyClick(&view_, Qt::Key_A);
  QTest::keyClick(&view_, Qt::Key_Down);
  QTest::keyClick(&view_, Qt::Key_F1);
  EXPECT_EQ(events_.keys, (std::vector<int>{45, 0x41, 0x28, 0x70}));
}

TEST_F(ClientViewTest, AFrameToBeDrawnInactiveIsDrawnAsTheLogicSays) {
  QEvent change(QEvent::ActivationChange);
  events_.drawActive = true;
  QCoreApplication::sendEvent(&frame_, &change);
  ASSERT_FALSE(events_.activations.empty());
  EXPECT_EQ(events_.activations.back(), frame_.isActiveWindow());
  const QPalette palette = frame_.palette();
  EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight),
            palette.color(QPalette::Active, QPalette::Highlight));
}

}  // namespace
}  // namespace zorvex::qt
