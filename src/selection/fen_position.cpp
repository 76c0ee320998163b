/*
 * Turns a FEN into the board bytes a replayed position is compared with, and gathers in the same
 * pass the piece counts and home pawns that let judging give up on a target early.
 */
#include "selection/fen_position.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "chess/board_geometry.h"
#include "chess/fen.h"

namespace zorvex {

bool ReadFenPosition(std::string_view fen, TargetPosition& target) {
  FenPosition position;
  std::string reason;
  if (!ReadFenPlacementAndSide(fen, position, reason)) return false;
  TargetPosition read;
  read.side = position.side;
  for (int index = 0; index < 64; ++index) {
    const BoardSquare& square = position.board[static_cast<std::size_t>(index)];
    if (!square.HoldsPiece()) continue;
    const int file = FileOfIndex(index);
    const int rank = RankOfIndex(index);
    const std::size_t side = square.colour == kWhite ? 0 : 1;
    read.board.bytes[BoardSnapshot::Index(file, rank, 0)] = square.piece;
    read.board.bytes[BoardSnapshot::Index(file, rank, 1)] = square.colour;
    ++read.pieces[side];
    if (square.piece != kPawn) continue;
    ++read.pawns[side];
    // OutOfReach takes the colour from the index alone, White below 32: e2 is stored as 12, e7 as
    // 52.
    if (rank == (square.colour == kWhite ? 2 : 7)) {
      read.homePawns.push_back(static_cast<std::uint8_t>(index));
    }
  }
  target = std::move(read);
  return true;
}

}  // namespace zorvex
