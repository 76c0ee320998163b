// The board window on the whole program: a double click on a cell of the
// bundled sample opens it on that cell's position, drawn as a board drawn
// from that position's FEN is; its keys step through the game and copy.

#include "ui/qt/board_window.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest/QTest>

#include "chess/fen.h"
#include "support/game_files.h"
#include "support/qt/listed_rows.h"
#include "support/qt/running_program_fixture.h"
#include "ui/qt/board_painting.h"

namespace zorvex::qt {
namespace {

// The bundled sample's first game after 5...Be7, as pgn-extract writes it.
const char* const kAfterBe7 = "r1bqk2r/1pppbppp/p1n2n2/4p3/B3P3/5N2/PPPP1PPP/RNBQ1RK1 w kq - 4 6";

std::array<BoardSquare, 64> BoardOf(const char* fen) {
  FenPosition read;
  std::string reason;
  EXPECT_TRUE(ReadFen(fen, read, reason)) << reason;
  for (BoardSquare& square : read.board) {
    if (!square.HoldsPiece()) square = {};
  }
  return read.board;
}

QImage DrawnBoard(const std::array<BoardSquare, 64>& board, int side, qreal ratio) {
  QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintBoard(painter, QRectF(0, 0, side, side), board);
  return image;
}

// Light and dark squares with a1 dark; a square with a piece shows the
// piece's image, white or black, and an empty one nothing but its colour.
// At a device pixel ratio above 1 the board fills the device pixels.
TEST(PaintBoard, SquaresAndPiecesWhereTheyBelong) {
  ASSERT_TRUE(PieceImagesReadable());
  const auto initial = BoardOf("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  for (const qreal ratio : {1.0, 1.5}) {
    SCOPED_TRACE(ratio);
    const int side = 320;  // squares of 40 logical pixels
    const QImage image = DrawnBoard(initial, side, ratio);
    const auto squarePixels = [&](int file, int rank, QRgb colour) {
      int count = 0;
      const int size = static_cast<int>(40 * ratio);
      const int left = static_cast<int>((file - 1) * 40 * ratio);
      const int top = static_cast<int>((8 - rank) * 40 * ratio);
      for (int y = top + 1; y < top + size - 1; ++y) {
        for (int x = left + 1; x < left + size - 1; ++x) count += image.pixel(x, y) == colour;
      }
      return count * 100 / ((size - 2) * (size - 2));  // per cent
    };
    const QRgb dark = kDarkSquare.rgb(), light = kLightSquare.rgb();
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    // The corners of the board: a1 and h8 dark, h1 and a8 light.
    const int last = static_cast<int>(side * ratio) - 1;
    EXPECT_EQ(image.pixel(0, last), dark);
    EXPECT_EQ(image.pixel(last, 0), dark);
    EXPECT_EQ(image.pixel(last, last), light);
    EXPECT_EQ(image.pixel(0, 0), light);
    // The empty middle.
    EXPECT_EQ(squarePixels(4, 4, dark), 100);   // d4
    EXPECT_EQ(squarePixels(5, 4, light), 100);  // e4
    EXPECT_EQ(squarePixels(1, 3, dark), 100);   // a3
    for (int file = 1; file <= 8; ++file) {
      for (const int rank : {1, 2}) {
        EXPECT_GT(squarePixels(file, rank, white), 3) << file << rank;
        EXPECT_LT(squarePixels(file, rank, black), 25) << file << rank;
      }
      for (const int rank : {7, 8}) {
        EXPECT_GT(squarePixels(file, rank, black), 10) << file << rank;
        EXPECT_LT(squarePixels(file, rank, white), squarePixels(file, rank, black)) << file << rank;
      }
    }
  }
  // The last move's squares are marked, the others keep their colours.
  const QImage plain = DrawnBoard(initial, 320, 1);
  QImage marked(320, 320, QImage::Format_ARGB32_Premultiplied);
  marked.fill(Qt::transparent);
  {
    QPainter painter(&marked);
    PaintBoard(painter, QRectF(0, 0, 320, 320), initial, {Square{5, 2}, Square{5, 4}});
  }
  EXPECT_NE(marked.pixel(165, 165), plain.pixel(165, 165));            // e4
  EXPECT_NE(marked.pixel(162, 282 - 40), plain.pixel(162, 282 - 40));  // e2, beside its pawn
  EXPECT_EQ(marked.pixel(125, 165), plain.pixel(125, 165));            // d4
  // Each piece has an image of its own.
  const QImage king = DrawnBoard(BoardOf("4k3/8/8/8/8/8/8/4K3 w - - 0 1"), 320, 1);
  const QImage queen = DrawnBoard(BoardOf("k7/8/8/8/8/8/8/K3Q3 w - - 0 1"), 320, 1);
  EXPECT_NE(king.copy(160, 280, 40, 40), queen.copy(160, 280, 40, 40));
}

class BoardWindowTest : public testing::RunningProgramTest {
 protected:
  bool SampleLoaded() {
    return app_.Window().State().list.state.count == 219 && !app_.Frame().Client().PaintPending();
  }
  BoardWindow* Board() { return app_.Board().Window(); }
  QImage BoardPicture(QWidget& window, const QRectF& area) {
    return window.grab(area.toAlignedRect()).toImage();
  }
};

TEST_F(BoardWindowTest, DoubleClickOpensTheCellsPositionAndKeysStepAndCopy) {
  app_.OpenAtStart(testing::BundledSample());
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("before"));
  script_
      .When([this] { return SampleLoaded(); },
            [this] {
              EXPECT_EQ(Board(), nullptr);
              // Cell 10 of the first game: after 5...Be7.
              const int y = testing::PixelRowOf(app_.Window().State().list, 1);
              QTest::mouseDClick(&app_.Frame().Client(), Qt::LeftButton, {},
                                 QPoint(40 + 9 * 9 + 4, y));
            })
      .When([this] { return Board() != nullptr && Board()->isVisible(); },
            [this, clipboard] {
              BoardWindow& board = *Board();
              EXPECT_EQ(board.windowTitle(),
                        QStringLiteral("openings-and-classics.pgn, game 1 - Zorvex board"));
              EXPECT_EQ(app_.Frame().windowTitle(), QStringLiteral("Zorvex"));
              EXPECT_EQ(board.Frame().move, "5...Be7");
              EXPECT_EQ(board.Frame().place, "ply 10 of 32, White to move");

              BoardWindow drawn({});
              drawn.resize(board.size());
              ui::BoardFrame frame;
              frame.board = BoardOf(kAfterBe7);
              frame.lastFrom = {6, 8};  // f8
              frame.lastTo = {5, 7};    // e7
              drawn.SetFrame(frame);
              ASSERT_EQ(drawn.BoardRect(), board.BoardRect());
              const QImage shown = BoardPicture(board, board.BoardRect());
              EXPECT_EQ(shown, BoardPicture(drawn, drawn.BoardRect()));
              // Not any board: the next position is drawn otherwise.
              QTest::keyClick(&board, Qt::Key_Right);
              EXPECT_EQ(board.Frame().move, "6.Re1");
              EXPECT_NE(BoardPicture(board, board.BoardRect()), shown);
              QTest::keyClick(&board, Qt::Key_Left);
              EXPECT_EQ(BoardPicture(board, board.BoardRect()), shown);
              // Castling marks the king's move.
              QTest::keyClick(&board, Qt::Key_Left);
              EXPECT_EQ(board.Frame().move, "5.O-O");
              EXPECT_EQ(board.Frame().lastFrom, (Square{5, 1}));
              EXPECT_EQ(board.Frame().lastTo, (Square{7, 1}));
              QTest::keyClick(&board, Qt::Key_Right);

              QTest::keyClick(&board, Qt::Key_C, Qt::ControlModifier);
              EXPECT_EQ(clipboard->text(), QString::fromLatin1(kAfterBe7));
              QTest::keyClick(&board, Qt::Key_Home);
              EXPECT_EQ(board.Frame().move, "Start");
              QTest::keyClick(&board, Qt::Key_End);
              EXPECT_EQ(board.Frame().place, "ply 32 of 32, White to move");

              // Edit > Copy game: the game as the file holds it.
              app_.Frame().findChild<QAction*>(QStringLiteral("action712"))->trigger();
              const QString game = clipboard->text();
              EXPECT_TRUE(game.startsWith(QStringLiteral("[Event \"Opening lines\"]\n")));
              EXPECT_TRUE(game.contains(QStringLiteral("\n\n1.e4 e5 2.Nf3 Nc6 3.Bb5 a6")));
              EXPECT_FALSE(game.contains(QLatin1Char('\r')));

              // Escape closes the board; View > Board opens it again where it was.
              QTest::keyClick(&board, Qt::Key_Escape);
              EXPECT_FALSE(board.isVisible());
              app_.Frame().findChild<QAction*>(QStringLiteral("action811"))->trigger();
              EXPECT_TRUE(board.isVisible());
              EXPECT_EQ(board.Frame().place, "ply 32 of 32, White to move");
              app_.Frame().close();
            });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
}

}  // namespace
}  // namespace zorvex::qt
