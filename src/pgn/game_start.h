#pragma once
// Where a game starts and by which rules it is played. A game whose tags
// hold a FEN tag starts from that position (a [SetUp] tag is not needed),
// and its moves begin at the first move number after its tags that is the
// FEN's: 'N.' or 'N ' with White to move, 'N...' or 'N. ...' (stored as
// 'N....') with Black to move. Every other game starts from the initial
// position at its move 1. A Variant tag names Chess960 (its castling rules)
// or a variant the program does not replay; standard chess by any of its
// usual names, or no such tag, is the standard game.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "chess/chess_types.h"
#include "chess/position.h"

namespace zorvex {

// The tags that decide a game's start, read from its tag lines: the lines at
// the start of its text that begin with "[" (several tags may share one,
// and a tag may be broken over lines as move_one.h describes), with whole
// comment lines ("{...}") among them. The first tag of each name counts;
// names are compared as written, as tag names are.
struct StartTags {
  bool hasFen = false;
  std::string_view fen;
  bool hasVariant = false;
  std::string_view variant;
  // The position just after the last tag line's closing "]" (or its end,
  // when it does not close); 0 when the text begins with no tag line, and
  // for a text that holds neither tag anywhere.
  std::size_t end = 0;
};

StartTags ReadStartTags(std::string_view text);

enum class GameRules : std::uint8_t { Standard, Chess960, OtherVariant };

// The rules a Variant tag's value names, without regard to case, blanks,
// hyphens and underscores: "Chess960", "Fischerandom" and "Fischer Random"
// are Chess960; "", "?", "-", "Standard", "Chess", "Normal", "Orthodox" and
// "From Position" are the standard game; anything else is another variant.
GameRules RulesOfVariant(std::string_view variant);

struct GameStart {
  // The game has a FEN tag.
  bool setUp = false;
  // The move number and side of the game's first move.
  std::int32_t moveNumber = 1;
  Colour side = kWhite;

  // The plies a game from the initial position would have played before
  // this one's first: ply n of the game is ply n + PliesBefore() of the
  // move numbering.
  std::int32_t PliesBefore() const { return 2 * (moveNumber - 1) + (side == kBlack ? 1 : 0); }
  // The grid cells before the game's first ply: a game that starts with
  // Black's move shows its start position in the cell of White's move.
  std::int32_t CellsBefore() const { return side == kBlack ? 1 : 0; }
};

// The start of a stored game as its text tells it, without checking the FEN
// beyond reading it: the initial position's when it has no FEN tag, move 1
// with White to move when its FEN cannot be read.
GameStart StartOfGame(std::string_view text);

// The offset in a game text of the stored form (or of any length) where its
// moves begin, or -1. Without a FEN tag: move 1 (FindMoveOneOffset). With
// one: the first move number that is the FEN's, after the tag lines, outside
// comments and further tag lines; when the FEN cannot be read, or the game
// is of another variant, the start of what follows the tag lines; when only
// comments and the result token follow them, the result token itself (the
// game has no moves).
std::ptrdiff_t FindMovesStart(std::string_view text);

enum class StartFailure : std::uint8_t { None, BadPosition, OtherVariant };

// Sets the position up for the game's first move: the initial position, or
// its FEN's, with Chess960's castling for a Chess960 game (by its Variant
// tag or by the rights of its FEN). False, with the message and the kind of
// failure, for a game of another variant ('Variant not replayed:
// <variant>') and for a FEN that cannot be played from ('Bad FEN (<fen>):
// <reason>').
bool SetUpGameStart(Position& position, std::string_view text, GameStart& start,
                    std::string& message, StartFailure& failure);

}  // namespace zorvex
