/*
 * Keeps one game and one ply of it, and turns them into the frame that the board screen draws.
 * Follow copies the game, replays it once to learn its start and length, and goes to the clicked
 * cell; Step moves on from there. Both go through GoTo, which has the game replayed to the wanted
 * ply and rebuilds the FEN and the frame. The frame's hasPosition is the gate: before the first
 * Follow, and again after Forget, stepping and copying do nothing.
 */
#include "ui/board_follower.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "chess/fen.h"
#include "pgn/game_writer.h"
#include "pgn/position_at_ply.h"
#include "pgn/replay.h"
#include "program/error_report.h"
#include "selection/game_tags.h"
#include "text/display_text.h"

namespace zorvex::ui {

namespace {

constexpr const char* kBoardTitle = "Zorvex board";

std::string TagValue(const GameView& game, std::string_view name) {
  std::string value;
  bool found = false;
  ForEachTag(game, [&](std::string_view tag, std::string_view tagValue) {
    // The first tag of that name wins even when its value is empty, which is why found is kept
    // apart from value.
    if (found || tag != name) return;
    found = true;
    value = tagValue;
  });
  return DisplayUtf8(value);
}

// The game's move of ply n as the game numbers its moves: "12.Nf3", "12...Nf6".
std::string NumberedMove(const GameStart& start, std::int16_t ply, std::string_view token) {
  // An odd count is White's ply. With no plies before, ply 23 gives 24 / 2 = 12 and "12.", ply 24
  // gives 25 / 2 = 12 and "12...".
  const std::int32_t plies = start.PliesBefore() + ply;
  const std::string number = std::to_string((plies + 1) / 2);
  return number + (plies % 2 == 1 ? "." : "...") + DisplayUtf8(token);
}

}  // namespace

BoardFollower::BoardFollower(BoardScreen& screen)
    : screen_(screen), position_(std::make_unique<Position>()) {
  ErrorReporterScope reporter;
  position_->Initialize();
  ShowEmpty();
}

void BoardFollower::Follow(std::string_view fileName, const GameView& game, std::int16_t gameNumber,
                           std::int16_t cell) {
  fileName_ = fileName;
  text_ = game.text;
  // The view is set on the copy, so text_ has to be filled first and must stay unchanged as long
  // as game_ is used.
  game_ = game.In(text_);
  gameNumber_ = gameNumber;
  {
    ErrorReporterScope reporter;
    auto work = std::make_unique<ReplayWorkArea>();
    // The callback is empty because this run is only for the game's start and the number of plies
    // played, which GoTo needs as its upper limit.
    const ReplayOutcome outcome =
        ReplayPlies(*position_, *work, kEveryPly, game_, [](std::int16_t, const Position&) {});
    start_ = outcome.start;
    lastPly_ = outcome.playedPlies;
  }
  GoTo(static_cast<std::int16_t>(cell - start_.CellsBefore()));
  screen_.ShowBoard(frame_, false);
}

void BoardFollower::Forget() {
  text_.clear();
  game_ = {};
  fen_.clear();
  ShowEmpty();
  screen_.ShowBoard(frame_, false);
}

void BoardFollower::OpenBoard() { screen_.ShowBoard(frame_, true); }

void BoardFollower::Step(BoardStep step) {
  if (!frame_.hasPosition) return;
  switch (step) {
    case BoardStep::Back:
      GoTo(static_cast<std::int16_t>(ply_ - 1));
      break;
    case BoardStep::Forward:
      GoTo(static_cast<std::int16_t>(ply_ + 1));
      break;
    case BoardStep::First:
      GoTo(0);
      break;
    case BoardStep::Last:
      GoTo(lastPly_);
      break;
  }
  screen_.ShowBoard(frame_, false);
}

void BoardFollower::CopyPosition() {
  if (frame_.hasPosition) screen_.SetClipboardText(fen_);
}

void BoardFollower::CopyGame() {
  if (!frame_.hasPosition) return;
  std::string written;
  AppendGameText(written, text_);
  std::string text;
  text.reserve(written.size());
  // Without the empty line that parts it from the game before it in a file.
  std::string_view rest = written;
  while (rest.starts_with("\r\n")) rest.remove_prefix(2);
  for (const char c : rest) {
    if (c != '\r') text += c;
  }
  screen_.SetClipboardText(DisplayUtf8(text));
}

void BoardFollower::GoTo(std::int16_t ply) {
  // Callers may ask for plies outside the game: Back at ply 0 asks for -1 and stays at 0, and a
  // click past the end lands on lastPly_.
  ply_ = std::clamp<std::int16_t>(ply, 0, lastPly_);
  PlyPosition at;
  {
    ErrorReporterScope reporter;
    ReplayToPly(game_, ply_, *position_, at);
  }
  fen_ = WriteFen(at.fen);
  frame_.hasPosition = true;
  frame_.board = at.fen.board;
  // The en-passant marks are cleared in the frame's copy of the board only; fen_ was written from
  // at.fen, which keeps them.
  for (BoardSquare& square : frame_.board) {
    if (!square.HoldsPiece()) square = {};
  }
  frame_.sideToMove = at.fen.side;
  frame_.lastFrom = {};
  frame_.lastTo = {};
  const int made = position_->plyCount;
  // The last move made is at index made - 1, and the test keeps that index inside the history.
  // Otherwise both squares stay as reset above, which draws no mark.
  if (ply_ > 0 && made >= 1 && made <= kHistorySize) {
    const Move& last = position_->history[static_cast<std::size_t>(made - 1)];
    frame_.lastFrom = {last.fromFile, last.fromRank};
    frame_.lastTo = {last.toFile, last.toRank};
  }
  frame_.move = ply_ == 0 ? std::string("Start") : NumberedMove(start_, ply_, at.move);
  frame_.place = "ply " + std::to_string(ply_) + " of " + std::to_string(lastPly_) + ", " +
                 (at.fen.side == kWhite ? "White" : "Black") + " to move";
  const std::string file = std::filesystem::path(fileName_).filename().string();
  frame_.title = DisplayUtf8(file) + ", game " + std::to_string(gameNumber_) + " - " + kBoardTitle;
  frame_.players = TagValue(game_, "White") + " - " + TagValue(game_, "Black");
}

void BoardFollower::ShowEmpty() {
  frame_ = BoardFrame{};
  frame_.title = kBoardTitle;
  frame_.move = "Click a cell of the grid to see its position here.";
}

}  // namespace zorvex::ui
