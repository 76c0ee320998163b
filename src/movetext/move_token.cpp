#include "movetext/move_token.h"

#include "movetext/coordinate_move.h"

namespace zorvex {

namespace {

// Parse, check and make; true when the move was made.
bool PlayAsWritten(Position& pos, std::string_view token) {
  if (pos.ParseMove(token) && pos.CheckMove()) pos.MakeMove();
  return !pos.move.invalid;
}

}  // namespace

bool TryToken(Position& pos, std::string_view token) {
  if (PlayAsWritten(pos, token)) return true;
  std::string repaired;
  return RepairMoveToken(pos, pos.move.error, token, repaired);
}

bool ApplyMoveToken(Position& pos, std::string_view token) {
  if (PlayAsWritten(pos, token)) return true;
  const MoveError code = pos.move.error;
  std::string repaired;
  if (RepairMoveToken(pos, code, token, repaired)) return true;
  return (code == kMoveUnreadable || code == kSquareOffBoard) && ConvertCoordinateMove(pos, token);
}

}  // namespace zorvex
