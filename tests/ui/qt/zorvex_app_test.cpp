// The whole program on a small game file: the real main window, its logic and
// the loader, from the start to the end through the halt.

#include "ui/qt/zorvex_app.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QtTest/QTest>

#include "support/qt/listed_rows.h"
#include "support/qt/running_program_fixture.h"
#include "ui/qt/image_context.h"

namespace zorvex::qt {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kGrey = 0xFF7F7F7F;

const char* const kFixture = testing::kThreeGames;

class ZorvexAppTest : public testing::RunningProgramTest {
 protected:
  const QImage& Image() { return app_.Frame().Client().Image(); }
  const QImage Shown() { return app_.Frame().Client().grab().toImage(); }
  // The top pixel row of the game with this number in the file.
  int RowOf(std::int16_t gameNumber) {
    return testing::PixelRowOf(app_.Window().State().list, gameNumber);
  }
  static int CellX(int ply) { return 40 + (ply - 1) * 9 + 4; }
  QRgb CellColour(std::int16_t gameNumber, int ply) {
    const GameList& list = app_.Window().State().list;
    return PixelOf(list.Row(RowOf(gameNumber) + 1).colours[static_cast<std::size_t>(ply - 1)]);
  }
};

TEST_F(ZorvexAppTest, OpensTheFileNamedAtStartDrawsTheGridAndEndsWithZero) {
  app_.OpenAtStart(kFixture);
  script_
      .When([this] { return Loaded(); },
            [this] {
              const ui::MainWindowState& state = app_.Window().State();
              EXPECT_EQ(state.list.state.cellWidth, 9);
              EXPECT_EQ(app_.Frame().windowTitle(), QStringLiteral("Zorvex"));
              const int won = RowOf(1), lost = RowOf(2), drawn = RowOf(3);
              // Cells in their position colours, padded with the result colour.
              EXPECT_EQ(Image().pixel(CellX(1), won), CellColour(1, 1));
              EXPECT_EQ(Image().pixel(CellX(7), won), CellColour(1, 7));
              EXPECT_EQ(Image().pixel(CellX(8), won), kWhite);
              EXPECT_EQ(Image().pixel(CellX(56), won), kWhite);
              EXPECT_EQ(Image().pixel(CellX(4), lost), CellColour(2, 4));
              EXPECT_EQ(Image().pixel(CellX(5), lost), kBlack);
              EXPECT_EQ(Image().pixel(CellX(56), drawn), CellColour(3, 56));
              // The excess area: grey, with the longest game's bar to x = 640 in
              // its result colour.
              EXPECT_EQ(Image().pixel(600, won), kGrey);
              EXPECT_EQ(Image().pixel(544, drawn), kGreen);
              EXPECT_EQ(Image().pixel(639, drawn), kGreen);
              // Order bars in the mark column, the ruler, the area below.
              for (int row = 1; row <= 3; ++row) {
                const int bar = state.list.Row(row).orderBar;
                EXPECT_EQ(Image().pixel(40 - bar, row - 1), kBlack) << row;
                if (bar < 40) {
                  EXPECT_EQ(Image().pixel(39 - bar, row - 1), kWhite) << row;
                }
              }
              EXPECT_EQ(Image().pixel(CellX(1), 4), kRed);
              EXPECT_EQ(Image().pixel(CellX(2), 4), kBlack);
              EXPECT_EQ(Image().pixel(CellX(3), 4), kWhite);
              EXPECT_EQ(Image().pixel(320, 200), kWhite);
              // What is drawn is on screen.
              EXPECT_EQ(Shown().pixel(CellX(5), lost), kBlack);
              EXPECT_EQ(Shown().pixel(639, drawn), kGreen);
            })
      .When([] { return true; },
            [this] {
              // A click on a cell shows the information box at once, under the grid.
              QTest::mouseClick(&app_.Frame().Client(), Qt::LeftButton, {},
                                QPoint(CellX(3), RowOf(2)));
              const QImage shown = Shown();
              int ink = 0;
              for (int y = 13; y < 63; ++y) {
                for (int x = 10; x < 630; ++x) ink += shown.pixel(x, y) == kBlack ? 1 : 0;
              }
              EXPECT_GT(ink, 50);
              EXPECT_EQ(shown.pixel(635, 11), kWhite);
              EXPECT_EQ(shown.pixel(CellX(5), RowOf(2)), kBlack);  // the grid stays
              app_.Frame().close();
            });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(exits_, std::vector<int>{0});
}

TEST_F(ZorvexAppTest, FileExitEndsWithZero) {
  script_.When(
      [this] { return app_.Frame().isVisible(); },
      [this] { app_.Frame().findChild<QAction*>(QStringLiteral("action24340"))->trigger(); });
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(app_.Frame().isVisible());
  EXPECT_EQ(exits_, std::vector<int>{0});
}

}  // namespace
}  // namespace zorvex::qt
