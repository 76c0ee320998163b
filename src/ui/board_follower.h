#pragma once
// The board window's logic: it follows the clicks on the grid to the game
// and ply of the clicked cell, steps through that game's plies, and copies
// the position (its FEN) or the game's text to the clipboard.
//
// A cell maps to a ply as the information box maps it: cell n of a row is
// ply n of its game, for a game whose first move is Black's ply n - 1 (its
// first cell shows its start); a click in the excess area is the game's
// start, and a cell past the game's end its last position.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "chess/position.h"
#include "pgn/game_start.h"
#include "pgn/game_view.h"
#include "ui/board_screen.h"

namespace zorvex::ui {

enum class BoardStep { Back, Forward, First, Last };

class BoardFollower {
 public:
  explicit BoardFollower(BoardScreen& screen);

  // A left click showed this game at this cell of its row (0: the excess
  // area). The game's text is copied; the board window follows if open.
  void Follow(std::string_view fileName, const GameView& game, std::int16_t gameNumber,
              std::int16_t cell);
  // A new file: no position until the next click.
  void Forget();

  // View > Board: opens the board window on the position.
  void OpenBoard();
  // One ply back or forward, or to the game's start or end; the board
  // window and the next copy follow.
  void Step(BoardStep step);
  // The FEN of the position shown; nothing before the first click.
  void CopyPosition();
  // The game's text, as Save marked writes it, with LF line ends; nothing
  // before the first click.
  void CopyGame();

  bool HasPosition() const { return frame_.hasPosition; }
  // The ply shown, counted in the game's own plies (0: its start).
  std::int16_t Ply() const { return ply_; }
  const BoardFrame& Frame() const { return frame_; }
  // The FEN of the position shown; empty before the first click.
  const std::string& Fen() const { return fen_; }

 private:
  void GoTo(std::int16_t ply);
  void ShowEmpty();

  BoardScreen& screen_;
  std::unique_ptr<Position> position_;
  std::string fileName_;
  std::string text_;
  GameView game_;
  std::int16_t gameNumber_ = 0;
  GameStart start_;
  std::int16_t ply_ = 0;
  std::int16_t lastPly_ = 0;
  std::string fen_;
  BoardFrame frame_;
};

}  // namespace zorvex::ui
