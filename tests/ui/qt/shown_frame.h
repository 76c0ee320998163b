#pragma once
// The program's main window for a test: shown and painted once, with the
// windowing operations on it and a record of what it delivers.

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "recording_events.h"
#include "ui/qt/qt_windowing.h"

namespace zorvex::testing {

class ShownFrameTest : public ::testing::Test {
 protected:
  ShownFrameTest() {
    frame_.SetEvents(&events_);
    frame_.show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !frame_.Client().PaintPending(); }));
  }

  RecordingEvents events_;
  int closed_ = 0;  // times the window has been closed
  qt::MainFrame frame_{[this] { ++closed_; }};
  qt::QtWindowing windowing_{frame_};
};

}  // namespace zorvex::testing
