// The look into the input queue of builds on X11 and Qt's private headers:
// a left press that Qt's platform layer holds is seen, and stays.

#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>

#include "shown_frame.h"

namespace zorvex::qt {
namespace {

using testing::RecordingEvents;

class InputQueueTest : public testing::ShownFrameTest {};

TEST_F(InputQueueTest, AWaitingLeftPressIsSeenAndStaysInTheQueue) {
  QWindow* window = frame_.windowHandle();
  // The event goes to the frame's window, so the client position is mapped to it; the logic gets
  // (60, 4) back at the end.
  const QPointF at = frame_.Client().mapTo(&frame_, QPointF(60, 4));
  const QPointF global = frame_.mapToGlobal(at);
  EXPECT_FALSE(windowing_.LeftButtonWaiting());
  // Asynchronous delivery only queues the event; the widgets get it at the flush. A right press
  // comes first to show that a waiting press of another button does not count.
  QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
      window, at, global, Qt::RightButton, Qt::RightButton, QEvent::MouseButtonPress);
  EXPECT_FALSE(windowing_.LeftButtonWaiting());
  QWindowSystemInterface::flushWindowSystemEvents();
  // The first button argument is the state after the event, the second the button that changed.
  QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
      window, at, global, Qt::NoButton, Qt::RightButton, QEvent::MouseButtonRelease);
  QWindowSystemInterface::flushWindowSystemEvents();

  // Drops what the right button recorded, so that the front entry below is the left press.
  events_.mouse.clear();
  QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
      window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
  EXPECT_TRUE(windowing_.LeftButtonWaiting());
  EXPECT_TRUE(windowing_.LeftButtonWaiting());  // looking takes nothing away
  // Looking has not delivered the press either; the logic gets it only from the flush.
  EXPECT_TRUE(events_.mouse.empty());
  QWindowSystemInterface::flushWindowSystemEvents();
  EXPECT_FALSE(windowing_.LeftButtonWaiting());
  ASSERT_FALSE(events_.mouse.empty());
  EXPECT_EQ(events_.mouse.front(), (RecordingEvents::Mouse{"left down", {60, 4}}));
  // Ends the press, so that no button is still held when the test is over.
  QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
      window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
  QWindowSystemInterface::flushWindowSystemEvents();
}

}  // namespace
}  // namespace zorvex::qt
