#include "movetext/move_token.h"

#include "movetext/coordinate_move.h"

namespace zorvex {

namespace {

// Parse, check and make; true when the move was made.
bool PlayAsWritten(Position& pos, std::string_view token) {
  if (pos.ParseMove(token) && pos.CheckMove()) pos.MakeMove();
  return !pos.move.invalid;
}

// The repairs of a token the rules rejected, with the coordinate forms when
// `coordinates`. Kept out of line: the move played as written, nearly every
// move, then needs no room for the repaired text.
[[gnu::noinline]] bool Repair(Position& pos, std::string_view token, bool coordinates) {
  const MoveError code = pos.move.error;
  std::string repaired;
  if (RepairMoveToken(pos, code, token, repaired)) return true;
  return coordinates && (code == kMoveUnreadable || code == kSquareOffBoard) &&
         ConvertCoordinateMove(pos, token);
}

}  // namespace

bool TryToken(Position& pos, std::string_view token) {
  return PlayAsWritten(pos, token) || Repair(pos, token, false);
}

bool ApplyMoveToken(Position& pos, std::string_view token) {
  return PlayAsWritten(pos, token) || Repair(pos, token, true);
}

}  // namespace zorvex
