#pragma once
// What the board window and the clipboard are to the window logic: the board
// window shows one position of one game as the logic describes it, and the
// clipboard takes a text. The program supplies them on Qt, the tests a fake.

#include <array>
#include <string>
#include <string_view>

#include "chess/chess_types.h"

namespace zorvex::ui {

// One picture of the board window. Texts are UTF-8.
struct BoardFrame {
  // A cell has been clicked since the file was opened: the rest describes
  // its position. Without one the board is empty and `move` says what to do.
  bool hasPosition = false;
  // Names the file and the game.
  std::string title;
  // Rank-major from a1; squares with only an en-passant mark are empty.
  std::array<BoardSquare, 64> board{};
  Colour sideToMove = kWhite;
  // The squares the last move went from and to, drawn marked ((0, 0): none,
  // at a game's start). For castling, the king's.
  Square lastFrom;
  Square lastTo;
  // The White and Black tags: "White - Black".
  std::string players;
  // The move that led to the position, numbered as the game numbers its
  // moves ("12.Nf3", "12...Nf6"), or "Start" for the position before its
  // first move.
  std::string move;
  // Where the position lies in the game and who moves: "ply 24 of 80,
  // White to move".
  std::string place;
};

class BoardScreen {
 public:
  virtual ~BoardScreen() = default;
  // Shows the frame in the board window. With open, the window is opened
  // (or raised) first; without, only a window already open follows.
  virtual void ShowBoard(const BoardFrame& frame, bool open) = 0;
  virtual void SetClipboardText(std::string_view utf8) = 0;
};

}  // namespace zorvex::ui
