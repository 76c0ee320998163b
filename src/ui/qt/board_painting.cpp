/*
 * Paints a chess position with QPainter: the squares first, the tint of marked squares over them,
 * the SVG pieces last. SquareRect alone turns file and rank into pixels, so squares, tints and
 * pieces share the same rectangles. The piece images are loaded together on first use and then
 * kept; painting leaves out an image that fails to load, while PieceImagesReadable reports it.
 */
#include "ui/qt/board_painting.h"

#include <memory>

#include <QSvgRenderer>

#include "chess/board_geometry.h"
#include "ui/qt/icon_resources.h"

namespace zorvex::qt {

namespace {

// "wk" ... "bp": the image of a piece, read once.
QSvgRenderer* PieceImage(PieceKind kind, Colour colour) {
  // The lambda runs on the first call only. EnsureResources has to come before the renderers,
  // which read their files from the ":/pieces/" resource paths.
  static const std::array<std::array<std::unique_ptr<QSvgRenderer>, 7>, 2> images = [] {
    EnsureResources();
    std::array<std::array<std::unique_ptr<QSvgRenderer>, 7>, 2> read;
    static constexpr const char* kLetters = " pnbrqk";
    for (int side = 0; side < 2; ++side) {
      for (int piece = kPawn; piece <= kKing; ++piece) {
        const QString name = QStringLiteral(":/pieces/%1%2.svg")
                                 .arg(QLatin1Char(side == 0 ? 'w' : 'b'))
                                 .arg(QLatin1Char(kLetters[piece]));
        read[side][piece] = std::make_unique<QSvgRenderer>(name);
      }
    }
    return read;
  }();
  // Checked before the lookup, because the kind is used as an index and slots below kPawn hold no
  // renderer to ask.
  if (kind < kPawn || kind > kKing || (colour != kWhite && colour != kBlack)) return nullptr;
  QSvgRenderer* image = images[colour == kBlack ? 1 : 0][kind].get();
  return image->isValid() ? image : nullptr;
}

}  // namespace

QRectF SquareRect(const QRectF& board, int file, int rank) {
  const qreal side = board.width() / 8;
  // Ranks count upwards while y grows downwards, hence 8 - rank. On a board 400 wide at (0, 0), e4
  // (file 5, rank 4) starts at x = 200, y = 200 with side 50.
  return {board.left() + (file - 1) * side, board.top() + (8 - rank) * side, side, side};
}

void PaintBoard(QPainter& painter, const QRectF& board, const std::array<BoardSquare, 64>& squares,
                std::initializer_list<Square> marked) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) {
      // a1, file and rank odd, is dark.
      painter.fillRect(SquareRect(board, file, rank),
                       (file + rank) % 2 == 0 ? kDarkSquare : kLightSquare);
    }
  }
  for (const Square& square : marked) {
    // Squares off the board are skipped, so callers may pass them unchecked.
    if (square.file >= 1 && square.file <= 8 && square.rank >= 1 && square.rank <= 8) {
      painter.fillRect(SquareRect(board, square.file, square.rank), kMarkedSquare);
    }
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) {
      const BoardSquare& square = squares[static_cast<std::size_t>(SquareIndex(file, rank))];
      if (!square.HoldsPiece()) continue;
      if (QSvgRenderer* image = PieceImage(square.piece, square.colour)) {
        image->render(&painter, SquareRect(board, file, rank));
      }
    }
  }
  painter.restore();
}

bool PieceImagesReadable() {
  for (const Colour colour : {kWhite, kBlack}) {
    for (int kind = kPawn; kind <= kKing; ++kind) {
      if (PieceImage(static_cast<PieceKind>(kind), colour) == nullptr) return false;
    }
  }
  return true;
}

}  // namespace zorvex::qt
