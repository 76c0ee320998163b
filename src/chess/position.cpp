/*
 * Holds the parts of the position that do not judge moves: setting it up, copying its board out
 * and checking its consistency. Initialize allocates the history and then calls Reset; Reset and
 * SetUp overwrite the state in place and leave that allocation alone, so Initialize has to come
 * before anything that uses the history. Both also replace kingMemo, since what it says holds only
 * for the board it was taken from.
 */
#include "chess/position.h"

#include <cstring>
#include <new>

#include "chess/en_passant_marks.h"
#include "program/error_report.h"

namespace zorvex {

namespace {

constexpr std::array<PieceKind, 8> kBackRank{kRook, kKnight, kBishop, kQueen,
                                             kKing, kBishop, kKnight, kRook};

}  // namespace

Position::~Position() = default;

void Position::Initialize() {
  // The non-throwing new gives null on failure, so running out of memory reaches ReportError
  // instead of raising an exception.
  history.reset(new (std::nothrow) Move[kHistorySize]);
  if (!history) ReportError("9---Not enough memory", 999, 5010);
  Reset();
}

void Position::Reset() {
  plyCount = 0;
  move.error = kNoMoveError;
  move.invalid = false;
  kingSquare = {};
  castlingFlags = {};
  castlingRooks = {};
  chess960 = false;
  board = {};
  for (int file = 1; file <= 8; ++file) {
    At(file, 2) = {kPawn, kWhite, 0};
    At(file, 7) = {kPawn, kBlack, 0};
    At(file, 1) = {kBackRank[file - 1], kWhite, 0};
    At(file, 8) = {kBackRank[file - 1], kBlack, 0};
  }
  // Neither king is attacked in the initial position.
  kingMemo = {board, {Square{5, 1}, Square{5, 8}}, {false, false}, true, -1};
}

void Position::SetUp(const FenPosition& fen, bool withChess960) {
  plyCount = fen.side == kBlack ? 1 : 0;
  move.error = kNoMoveError;
  move.invalid = false;
  board = fen.board;
  chess960 = withChess960;
  for (const Colour side : {kWhite, kBlack}) {
    const std::size_t s = side == kBlack ? 1 : 0;
    const CastlingRooks& rights = fen.rooks[s];
    // The last two flags are set when the right is missing. A side with only the king-side right,
    // rook on file 8, gets {false, false, true, false} and rook files {1, 8}; the 1 is just the
    // standard default.
    castlingFlags[s] = {false, false, rights.queenSide == 0, rights.kingSide == 0};
    castlingRooks[s] = {rights.queenSide != 0 ? rights.queenSide : std::int16_t{1},
                        rights.kingSide != 0 ? rights.kingSide : std::int16_t{8}};
    // Cleared first, so a side without a king keeps a zero square rather than the one from the
    // previous position.
    kingSquare[s] = {};
    for (int i = 0; i < 64; ++i) {
      if (board[i].Holds(kKing, side)) {
        kingSquare[s] = {static_cast<std::int16_t>(FileOfIndex(i)),
                         static_cast<std::int16_t>(RankOfIndex(i))};
      }
    }
  }
  // Nothing is known of the kings until a move is made.
  kingMemo = {};
}

void Position::GetCandidates(std::int16_t& count, CandidateList& list) const {
  count = candidateCount;
  list = candidates;
}

void Position::CopyBoard(bool clearMarks, BoardSnapshot& dest) const {
  std::memcpy(dest.bytes.data(), board.data(), kSnapshotBytes);
  if (!clearMarks) return;
  for (int rank = 1; rank <= 8; ++rank) {
    // Only the copy is changed; ranks without a mark are skipped whole.
    if (!RankHasEnPassantMark(board, rank)) continue;
    for (int file = 1; file <= 8; ++file) {
      if (At(file, rank).epMark == 0) continue;
      for (int c = 0; c < 3; ++c) dest.bytes[BoardSnapshot::Index(file, rank, c)] = 0;
    }
  }
}

const char* Position::BrokenInvariant() const {
  int kings[3] = {0, 0, 0};
  int marks = 0;
  for (const BoardSquare& s : board) {
    // The range checks come first because the colour indexes the king counters below.
    if (s.colour > kBlack) return "a square holds an unknown colour";
    if (s.piece > kKing) return "a square holds an unknown piece";
    if (s.HoldsPiece() && s.colour == kNoColour) return "a piece without a colour";
    if (s.piece == kKing) ++kings[s.colour];
    if (s.epMark != 0) {
      ++marks;
      if (s.HoldsPiece()) return "an en-passant mark on an occupied square";
      if (s.colour == kNoColour) return "an en-passant mark without a colour";
    } else if (!s.HoldsPiece() && s.colour != kNoColour) {
      return "an empty square with a colour";
    }
  }
  if (kings[kWhite] != 1 || kings[kBlack] != 1) return "not exactly one king per side";
  if (marks > 1) return "more than one en-passant mark";
  if (plyCount < 0) return "a negative ply count";
  return nullptr;
}

}  // namespace zorvex
