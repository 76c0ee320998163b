/*
 * Shows one BoardFrame in a window and turns keys into requests. SetFrame stores the frame and
 * schedules a repaint; paintEvent places everything by BoardRect and the font's line height, so
 * those two must agree on the space around the board. A step key changes nothing here: it goes out
 * through a handler, and the picture changes when SetFrame brings another frame. QtBoardScreen
 * makes the window, feeds it frames and deletes it.
 */
#include "ui/qt/board_window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>

#include "resources/menu_resource.h"
#include "ui/qt/board_painting.h"
#include "ui/qt/icon_resources.h"

namespace zorvex::qt {

namespace {

constexpr int kMargin = 8;

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

BoardWindow::BoardWindow(Handlers handlers, QWidget* parent)
    : QWidget(parent, Qt::Window), handlers_(std::move(handlers)) {
  setObjectName(QStringLiteral("boardWindow"));
  setWindowIcon(LoadIconResource("ZorvexIcon"));
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(200, 240);
  resize(sizeHint());
  SetFrame({});
}

void BoardWindow::SetFrame(const ui::BoardFrame& frame) {
  frame_ = frame;
  setWindowTitle(Utf8(frame_.title));
  // Only schedules the paint, so several frames set in a row may end in a single one, showing the
  // last.
  update();
}

int BoardWindow::LineHeight() const { return fontMetrics().height(); }

QRectF BoardWindow::BoardRect() const {
  const int line = LineHeight();
  // One line of players above, the file letters and two lines below, the
  // rank digits to the left.
  const qreal left = kMargin + line;
  const qreal top = kMargin + line + kMargin / 2.0;
  // The lower bound of 8 keeps each square at least one pixel wide, however little room the text
  // leaves.
  const qreal across = std::max<qreal>(width() - left - kMargin, 8);
  const qreal down = std::max<qreal>(height() - top - 3 * line - 2 * kMargin, 8);
  // Rounded down to a multiple of 8 so that squares have whole-pixel sides. At 440 x 520 with a
  // line height of 17, across is 407 and down 424, so the side is 400 and the spare 7 pixels are
  // split left and right.
  const qreal side = std::floor(std::min(across, down) / 8) * 8;
  return {left + (across - side) / 2, top, side, side};
}

void BoardWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const QRectF board = BoardRect();
  const int line = LineHeight();
  painter.setPen(palette().windowText().color());
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.drawText(QRectF(kMargin, kMargin, width() - 2 * kMargin, line),
                   Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, Utf8(frame_.players));
  painter.setFont(font());
  PaintBoard(painter, board, frame_.board, {frame_.lastFrom, frame_.lastTo});
  painter.setPen(palette().windowText().color());
  const qreal side = board.width() / 8;
  for (int n = 1; n <= 8; ++n) {
    const QRectF file(board.left() + (n - 1) * side, board.bottom(), side, line);
    painter.drawText(file, Qt::AlignCenter, QString(QLatin1Char(static_cast<char>('a' + n - 1))));
    const QRectF rank(board.left() - line, board.top() + (8 - n) * side, line, side);
    painter.drawText(rank, Qt::AlignCenter, QString::number(n));
  }
  // The file letters take the first line under the board. With the two lines of text this stays
  // within the three lines and two margins that BoardRect keeps free.
  const qreal below = board.bottom() + line + kMargin / 2.0;
  painter.setFont(bold);
  painter.drawText(QRectF(kMargin, below, width() - 2 * kMargin, line),
                   Qt::AlignHCenter | Qt::TextSingleLine, Utf8(frame_.move));
  painter.setFont(font());
  painter.drawText(QRectF(kMargin, below + line, width() - 2 * kMargin, line),
                   Qt::AlignHCenter | Qt::TextSingleLine, Utf8(frame_.place));
}

void BoardWindow::keyPressEvent(QKeyEvent* event) {
  // Matched as a key sequence ahead of the switch, so that the platform's own Copy binding counts,
  // whatever its keys.
  if (event->matches(QKeySequence::Copy)) {
    if (handlers_.command) handlers_.command(resources::command::kCopyPosition);
    return;
  }
  ui::BoardStep step = ui::BoardStep::Back;
  switch (event->key()) {
    case Qt::Key_Left:
      step = ui::BoardStep::Back;
      break;
    case Qt::Key_Right:
      step = ui::BoardStep::Forward;
      break;
    case Qt::Key_Home:
      step = ui::BoardStep::First;
      break;
    case Qt::Key_End:
      step = ui::BoardStep::Last;
      break;
    case Qt::Key_Escape:
      close();
      return;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // Calling an empty std::function throws, so an unset handler makes the key do nothing.
  if (handlers_.step) handlers_.step(step);
}

// The window is made without a parent, so no other widget deletes it; if it was never opened,
// deleting nullptr does nothing.
QtBoardScreen::~QtBoardScreen() { delete window_; }

void QtBoardScreen::ShowBoard(const ui::BoardFrame& frame, bool open) {
  if (window_ == nullptr) {
    // Without `open`, a frame never creates or shows a window. One closed by Escape is only
    // hidden, as Qt::WA_DeleteOnClose is not set, so window_ stays valid and goes on taking
    // frames.
    if (!open) return;
    window_ = new BoardWindow(handlers_);
  }
  window_->SetFrame(frame);
  if (!open) return;
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void QtBoardScreen::SetClipboardText(std::string_view utf8) {
  QGuiApplication::clipboard()->setText(
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace zorvex::qt
