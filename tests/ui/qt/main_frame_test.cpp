/*
 * Checks that the main frame opens with its title, icon and room for the client area and reports
 * its closing once through the callback it was given, and that icons load by name.
 */
#include "ui/qt/main_frame.h"

#include <gtest/gtest.h>

#include <QImage>

#include "ui/qt/icon_resources.h"

namespace zorvex::qt {
namespace {

TEST(MainFrame, TitleIconClientAreaAndClosing) {
  int closed = 0;
  MainFrame window([&closed] { ++closed; });
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Zorvex"));
  EXPECT_FALSE(window.windowIcon().isNull());
  EXPECT_GE(window.ClientArea().width(), 640);
  EXPECT_GE(window.ClientArea().height(), 443);
  EXPECT_EQ(closed, 0);
  window.close();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(window.isVisible());
}

TEST(IconResources, FoundByNameWithoutRegardToCase) {
  for (const char* name : {"ZorvexIcon", "ZORVEXICON", "zorvexicon", "FATALD", "fatald"}) {
    const QIcon icon = LoadIconResource(name);
    ASSERT_FALSE(icon.isNull()) << name;
    // Drawn, not blank: the middle of the image is opaque.
    const QImage image = icon.pixmap(32, 32).toImage();
    EXPECT_EQ(qAlpha(image.pixel(16, 16)), 255) << name;
  }
  // A name without an icon gives a null icon, which callers can test for.
  EXPECT_TRUE(LoadIconResource("ABOUTBOX").isNull());
  EXPECT_TRUE(LoadIconResource("").isNull());
}

}  // namespace
}  // namespace zorvex::qt
