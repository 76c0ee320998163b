// Reading one move token into the position's current move: the strict,
// case-sensitive syntax. Nothing here looks at the board.

#include <cstring>
#include <string_view>

#include "chess/position.h"
#include "chess/square_text.h"

namespace zorvex {

namespace {

// Characters become numbers without a range check: a square off the board is
// rejected later by CheckMove.
std::int16_t FileOf(char c) { return static_cast<std::int16_t>(c - ('a' - 1)); }
std::int16_t RankOf(char c) { return static_cast<std::int16_t>(c - '0'); }

PieceKind PieceOfLetter(char c) {
  switch (c) {
    case 'N':
      return kKnight;
    case 'B':
      return kBishop;
    case 'R':
      return kRook;
    case 'Q':
      return kQueen;
    case 'K':
      return kKing;
    default:
      return kNoPiece;
  }
}

void MarkUnreadable(Move& move) {
  move.error = kMoveUnreadable;
  move.invalid = true;
}

// A piece move: letter, optional origin hint, optional "x", target square.
// Returns the consumed length, the position of the target's rank digit (0
// when there is none).
std::size_t ParsePieceMove(std::string_view token, Move& move) {
  std::size_t p = 0;  // 1-based
  for (std::size_t i = token.size(); i > 0; --i) {
    if (IsRankDigit(token[i - 1])) {
      p = i;
      break;
    }
  }
  if (p < 3 || p > 5) {
    MarkUnreadable(move);
    return p;
  }
  const auto at = [&](std::size_t i) { return token[i - 1]; };
  if (!IsFileLetter(at(p - 1))) {
    MarkUnreadable(move);
    return p;
  }
  move.toFile = FileOf(at(p - 1));
  move.toRank = RankOf(at(p));
  if (p == 3) return p;
  if (at(p - 2) == 'x') {
    move.capture = true;
    if (p == 4) return p;
  } else if (p != 4) {
    MarkUnreadable(move);  // two origin characters, as in 'Ng1f3'
    return p;
  }
  const char hint = at(2);
  if (IsRankDigit(hint)) {
    move.fromRank = RankOf(hint);
    move.disambiguation = kRankHint;
  } else if (IsFileLetter(hint)) {
    move.fromFile = FileOf(hint);
    move.disambiguation = kFileHint;
  } else {
    MarkUnreadable(move);
  }
  return p;
}

bool IsMarkCharacter(char c) { return c == '!' || c == '#' || c == '+' || c == '?'; }

// What follows the move proper: "=", a promotion letter, then up to three
// marks. "+" marks check, "++" mate; "#" is an annotation like "!" and "?".
void ParseSuffix(std::string_view rest, Move& move) {
  if (rest.front() == '=') {
    rest.remove_prefix(1);
    if (rest.empty()) return;
  }
  const PieceKind promotion = PieceOfLetter(rest.front());
  if (promotion != kNoPiece && promotion != kKing) {
    move.promotion = promotion;
    rest.remove_prefix(1);
    if (rest.empty()) return;
  }
  const std::size_t n = rest.size();
  if ((n >= 3 && rest[0] == rest[1] && rest[1] == rest[2]) || n > 3) {
    MarkUnreadable(move);
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const char c = rest[i];
    if (!IsMarkCharacter(c)) {
      MarkUnreadable(move);
      return;
    }
    move.annotation[i] = c;
    if (c != '+') continue;
    if (i == 0) {
      move.checkMark = true;
    } else if (i == 1 && rest[0] == '+') {
      move.mateMark = true;
    } else {
      MarkUnreadable(move);
      return;
    }
  }
}

}  // namespace

bool Position::ParseMove(std::string_view text) {
  const std::string_view token = text.substr(0, kMaxTokenLength);
  // A text as long as the last one takes its place without the library's
  // general replace.
  if (moveText.size() == token.size()) {
    std::memcpy(moveText.data(), token.data(), token.size());
  } else {
    moveText.assign(token);
  }
  move = Move{};
  move.side = SideToMove();

  if (token.size() <= 1) {
    MarkUnreadable(move);
    return false;
  }
  std::size_t consumed = 0;
  const char first = token[0];
  if (IsFileLetter(first)) {
    move.piece = kPawn;
    move.fromFile = FileOf(first);
    if (token[1] == 'x') {
      if (token.size() < 4) {
        MarkUnreadable(move);
        return false;
      }
      move.capture = true;
      move.toFile = FileOf(token[2]);
      move.toRank = RankOf(token[3]);
      consumed = 4;
    } else {
      move.toFile = move.fromFile;
      move.toRank = RankOf(token[1]);
      consumed = 2;
    }
  } else if (const PieceKind kind = PieceOfLetter(first); kind != kNoPiece) {
    move.piece = kind;
    consumed = ParsePieceMove(token, move);
  } else if (first == 'O' || first == '0') {
    move.piece = kCastlingMove;
    const std::string_view queenSide = first == 'O' ? "O-O-O" : "0-0-0";
    if (token.substr(0, 5) == queenSide) {
      move.castling = kQueenSide;
      consumed = 5;
    } else if (token.substr(0, 3) == queenSide.substr(0, 3)) {
      move.castling = kKingSide;
      consumed = 3;
    } else {
      MarkUnreadable(move);
      return false;
    }
  } else {
    MarkUnreadable(move);
    return false;
  }
  if (token.size() > consumed) ParseSuffix(token.substr(consumed), move);
  return !move.invalid;
}

}  // namespace zorvex
