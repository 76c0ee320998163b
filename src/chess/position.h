#pragma once
// The one chess position the program works on: board, castling state, the move
// being read and checked, and the moves made since the last reset. The
// standard game from the standard initial position, White moving first, or
// from a position set up from a FEN, with Chess960's castling where asked.
//
// A move is handled in three steps: ParseMove reads a token into `move`,
// CheckMove validates it and finds the moving piece, MakeMove plays it. A
// rejected move is a MoveError code in move.error with move.invalid set; only
// states that cannot arise from Reset and MakeMove end the program, through
// ReportError.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "chess/board_geometry.h"
#include "chess/board_snapshot.h"
#include "chess/chess_types.h"
#include "chess/fen.h"

namespace zorvex {

inline constexpr int kHistorySize = 400;
inline constexpr int kMaxCandidates = 10;
inline constexpr int kMaxAttackers = 16;
inline constexpr std::size_t kMaxTokenLength = 8;

using CandidateList = std::array<Square, kMaxCandidates>;

class Position {
 public:
  Position() = default;
  virtual ~Position();
  Position(const Position&) = delete;
  Position& operator=(const Position&) = delete;

  // Allocates the history (reporting 5010 when it cannot) and resets.
  void Initialize();
  // The initial position, White to move, castling as in the standard game;
  // history, candidates and most of `move` are left as they are.
  void Reset();
  // The position read from a FEN, as Reset leaves the rest; with chess960
  // the sides castle by the rules of Chess960 with the rooks of its rights.
  // Black to move starts with plyCount 1.
  void SetUp(const FenPosition& fen, bool chess960);

  // Reads one token (cut to 8 characters) into `move` without looking at the
  // board; false exactly when the token is unreadable (move.error 1).
  bool ParseMove(std::string_view text);
  // Validates `move` against the board and fills in its origin; false when
  // move.invalid is set. Leaves the board as it found it.
  bool CheckMove();
  // Plays the checked `move`, or rejects it with a code and leaves board,
  // plyCount, castling flags and history as they were.
  void MakeMove();

  void GetCandidates(std::int16_t& count, CandidateList& list) const;
  // The 192 board bytes; with clearMarks, squares with an en-passant mark are
  // written as three zero bytes.
  void CopyBoard(bool clearMarks, BoardSnapshot& dest) const;

  // Whether the king of `colour` is attacked. Without recording it stops at the
  // first attacker; with recording it lists every attacker in `attackers`.
  bool IsKingAttacked(bool recordAttackers, Colour colour);
  // Whether the king of `colour`, which must be in check, is mated. Leaves the
  // board as it found it.
  bool IsMated(Colour colour);

  // The side to move follows from the parity of plyCount.
  Colour SideToMove() const { return plyCount % 2 == 0 ? kWhite : kBlack; }

  // The index of the first square along the ray from an on-board (file, rank),
  // the start excluded, that holds a piece; -1 when the ray leaves the board
  // first. Squares with only an en-passant mark hold no piece.
  int FirstPieceOnRay(int file, int rank, Step step) const {
    const int delta = IndexDelta(step);
    int index = SquareIndex(file, rank);
    for (int n = StepsToEdge(file, rank, step); n > 0; --n) {
      index += delta;
      if (board[index].HoldsPiece()) return index;
    }
    return -1;
  }

  BoardSquare& At(int file, int rank) { return board[SquareIndex(file, rank)]; }
  const BoardSquare& At(int file, int rank) const { return board[SquareIndex(file, rank)]; }
  CastlingFlags& FlagsOf(Colour c) { return castlingFlags[c == kBlack ? 1 : 0]; }
  const CastlingFlags& FlagsOf(Colour c) const { return castlingFlags[c == kBlack ? 1 : 0]; }
  const CastlingRooks& RooksOf(Colour c) const { return castlingRooks[c == kBlack ? 1 : 0]; }
  Square& KingSquareOf(Colour c) { return kingSquare[c == kBlack ? 1 : 0]; }

  // The first broken invariant of a position reached by play (one king per
  // side, en-passant marks only on empty squares, at most one of them), or
  // nullptr. Asserted after every made move in debug builds.
  const char* BrokenInvariant() const;

  // Entry n - 1 is the n-th move made since the last reset; moves past the
  // 400th are made but not recorded.
  std::unique_ptr<Move[]> history;
  std::int16_t plyCount = 0;
  std::int16_t attackerCount = 0;
  std::array<Attacker, kMaxAttackers> attackers{};
  std::int16_t candidateCount = 0;
  CandidateList candidates{};
  std::array<BoardSquare, 64> board{};
  std::array<CastlingFlags, 2> castlingFlags{};  // White, Black
  std::array<CastlingRooks, 2> castlingRooks{};  // White, Black
  // Castling moves king and rook to the squares of the standard game's
  // castling from wherever they stand (Chess960).
  bool chess960 = false;
  Move move{};
  std::string moveText;
  std::array<Square, 2> kingSquare{};  // White, Black; a hint, checked on every use

  // What the last move made showed of the kings: the board after it, the
  // squares the kings were taken from and whether each was attacked there.
  // A move made from that board needs to look at the kings only along the
  // lines it opened and from the square it reached, and at the one square
  // that can carry an en-passant mark there.
  struct KingMemo {
    std::array<BoardSquare, 64> board{};
    std::array<Square, 2> kings{};  // White, Black
    std::array<bool, 2> attacked{};
    bool valid = false;
    // The index of the square with the board's en-passant mark, or -1.
    int markedSquare = -1;
  };
  KingMemo kingMemo;
};

static_assert(sizeof(std::array<BoardSquare, 64>) == kSnapshotBytes);

}  // namespace zorvex
