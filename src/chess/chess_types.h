#pragma once
// The value types of the chess rules. Files and ranks are numbered 1..8 (a..h,
// rank 1 is White's back rank); every record has a fixed layout.

#include <array>
#include <cstdint>

namespace zorvex {

// 0 none, 1 pawn, 2 knight, 3 bishop, 4 rook, 5 queen, 6 king. A Move also
// uses 7 for castling.
enum PieceKind : std::uint8_t {
  kNoPiece = 0,
  kPawn = 1,
  kKnight = 2,
  kBishop = 3,
  kRook = 4,
  kQueen = 5,
  kKing = 6,
  kCastlingMove = 7,
};

enum Colour : std::uint8_t { kNoColour = 0, kWhite = 1, kBlack = 2 };

constexpr Colour Opponent(Colour c) { return c == kWhite ? kBlack : kWhite; }
// The rank step behind a square as the side sees it: one rank lower for
// White, one higher for Black.
constexpr int BehindStep(Colour side) { return side == kWhite ? -1 : +1; }

// (0, 0) means not yet known.
struct Square {
  std::int16_t file = 0;
  std::int16_t rank = 0;

  friend bool operator==(const Square&, const Square&) = default;
};
static_assert(sizeof(Square) == 4);

// piece, colour, epMark. epMark is 1 only on the empty square that a pawn has
// just passed over by a two-square advance; that square has piece 0 and the
// colour of the pawn, and holds no piece.
struct BoardSquare {
  PieceKind piece = kNoPiece;
  Colour colour = kNoColour;
  std::uint8_t epMark = 0;

  bool HoldsPiece() const { return piece != kNoPiece; }
  // One test of both bytes, without a branch between them: this runs in every
  // attack and origin search.
  bool Holds(PieceKind kind, Colour c) const { return ((piece ^ kind) | (colour ^ c)) == 0; }
};
static_assert(sizeof(BoardSquare) == 3);

// Why a move was rejected. The move text repairs branch on these numbers.
enum MoveError : std::uint8_t {
  kNoMoveError = 0,
  kMoveUnreadable = 1,
  kPawnTargetOccupied = 2,
  kWayBlocked = 3,
  kPawnNotOnStartRank = 4,
  kNoPawnOnOrigin = 5,
  kSquareOffBoard = 6,
  kCaptureOnEmptySquare = 7,
  kTargetHoldsOwnPiece = 8,
  kCaptureNotMarked = 12,
  kNoPieceReachesTarget = 13,
  kNeedlessDisambiguation = 14,
  kAmbiguousMove = 15,
  kPromotionMissing = 16,
  kPromotionNotOnLastRank = 17,
  kOwnKingAttacked = 18,
  kCheckNotMarked = 19,
  kCheckMarkWithoutCheck = 20,
  kPromotionOnPieceMove = 21,
  kCastlingPathOccupied = 22,
  kCastlingThroughAttack = 23,
  kCastlingRightLost = 24,
  kMateNotMarked = 25,
  kMateMarkWithoutMate = 26,
  kHintDoesNotSeparate = 27,
};

// disambiguation: which origin hint the move text gave.
inline constexpr std::uint8_t kNoHint = 0;
inline constexpr std::uint8_t kRankHint = 1;
inline constexpr std::uint8_t kFileHint = 2;

// castling
inline constexpr std::uint8_t kNoCastling = 0;
inline constexpr std::uint8_t kKingSide = 1;
inline constexpr std::uint8_t kQueenSide = 2;

static_assert(sizeof(bool) == 1);

// The move being read, checked and made; also the form of a history entry.
struct Move {
  std::int16_t fromFile = 0;  // 0 until known
  std::int16_t fromRank = 0;
  std::int16_t toFile = 0;
  std::int16_t toRank = 0;
  MoveError error = kNoMoveError;
  Colour side = kNoColour;
  PieceKind piece = kNoPiece;
  std::uint8_t epVictim = 0;  // rank * 10 + file of a pawn taken en passant
  PieceKind promotion = kNoPiece;
  std::uint8_t disambiguation = kNoHint;
  std::uint8_t castling = kNoCastling;
  bool capture = false;
  bool invalid = false;
  bool checkMark = false;
  bool mateMark = false;
  std::array<char, 3> annotation{' ', ' ', ' '};
};

// The files (1..8) of the rooks a side castles with: a and h in the standard
// game, any two files around the king in Chess960.
struct CastlingRooks {
  std::int16_t queenSide = 1;
  std::int16_t kingSide = 8;
};

struct CastlingFlags {
  bool castled = false;
  bool kingMoved = false;
  // The rook of the queen's wing has left its square (a1 or a8 but in
  // Chess960), or was never there to castle with.
  bool aRookMoved = false;
  // The same for the rook of the king's wing (h1 or h8 but in Chess960).
  bool hRookMoved = false;
};

struct Attacker {
  PieceKind kind = kNoPiece;
  std::int16_t file = 0;
  std::int16_t rank = 0;
};

}  // namespace zorvex
