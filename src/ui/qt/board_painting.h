#pragma once
// The chess board as the board window draws it: eight by eight squares, a1
// dark, White at the bottom, the pieces drawn from the scalable images
// compiled into the program (":/pieces/wk.svg" ... ":/pieces/bp.svg"), and
// the files and ranks named along the lower and left edges. Drawn in the
// painter's logical pixels, so that it is as sharp as the device allows.

#include <array>
#include <initializer_list>

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "chess/chess_types.h"

namespace zorvex::qt {

inline const QColor kLightSquare{0xF0, 0xD9, 0xB5};
inline const QColor kDarkSquare{0xB5, 0x88, 0x63};
inline const QColor kMarkedSquare{0xF6, 0xEB, 0x3C, 0x80};

// The square of (file, rank), 1..8, in a board drawn into `board`.
QRectF SquareRect(const QRectF& board, int file, int rank);

// Draws the squares and pieces into `board`, a square area, the squares
// `marked` (those on the board) tinted as the last move's.
void PaintBoard(QPainter& painter, const QRectF& board, const std::array<BoardSquare, 64>& squares,
                std::initializer_list<Square> marked = {});

// Whether every piece image could be read; false means a broken build.
bool PieceImagesReadable();

}  // namespace zorvex::qt
