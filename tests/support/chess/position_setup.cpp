/*
 * Builds chess positions for tests and plays moves on them. SetUpPosition resets the position,
 * then lays the FEN fields over it in order: pieces, side, castling, en passant. PlayMoves splits
 * a game text into move words and plays them until one is rejected. A failure in either leaves the
 * position as far as it got, so check the result before using it.
 */
#include "support/chess/position_setup.h"

#include <cctype>
#include <utility>

#include "chess/fen.h"

namespace zorvex::testing {

namespace {

// A letter's index is cast to PieceKind, so 'P' gives 1 and 'K' gives 6. The space only fills
// index 0, which PlacePieces refuses as a piece.
constexpr std::string_view kPieceLetters = " PNBRQK";

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    // Trailing white space leaves i equal to start at the end of the text; the test keeps that
    // from adding an empty word.
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

bool IsResult(std::string_view w) { return w == "1-0" || w == "0-1" || w == "1/2-1/2" || w == "*"; }

::testing::AssertionResult PlacePieces(Position& pos, std::string_view placement) {
  pos.board = {};
  int rank = 8;
  // The file is the next square to fill, from 1 to 9, where 9 means the rank is full. "4P3" goes
  // from 1 to 5, puts the pawn there, moves to 6 and ends at 9.
  int file = 1;
  for (const char c : placement) {
    if (c == '/') {
      if (file != 9) return ::testing::AssertionFailure() << "short rank in " << placement;
      --rank;
      file = 1;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
    } else {
      const std::size_t kind = kPieceLetters.find(static_cast<char>(std::toupper(c)));
      // OnBoard must be tested before At is used, as a ninth piece letter comes here with file 9.
      // The digits 0 and 9 also end here, since they are not piece letters.
      if (kind == std::string_view::npos || kind == 0 || !OnBoard(file, rank)) {
        return ::testing::AssertionFailure() << "bad placement " << placement;
      }
      pos.At(file, rank) = {static_cast<PieceKind>(kind),
                            std::isupper(static_cast<unsigned char>(c)) ? kWhite : kBlack, 0};
      ++file;
    }
    if (file > 9) return ::testing::AssertionFailure() << "long rank in " << placement;
  }
  // Catches too few or too many ranks as well as a short last rank, which no '/' follows to check
  // it.
  if (rank != 1 || file != 9) return ::testing::AssertionFailure() << "bad placement " << placement;
  return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult SetUpPosition(Position& pos, std::string_view fen) {
  pos.Reset();
  const std::vector<std::string> fields = Words(fen);
  // Reset has already set the starting position, so an empty text or "startpos" needs nothing
  // more.
  if (fields.empty() || fields[0] == "startpos") return ::testing::AssertionSuccess();
  if (auto placed = PlacePieces(pos, fields[0]); !placed) return placed;
  const std::string side = fields.size() > 1 ? fields[1] : "w";
  if (side != "w" && side != "b") return ::testing::AssertionFailure() << "bad side " << side;
  pos.plyCount = side == "w" ? 0 : 1;

  const std::string castling = fields.size() > 2 ? fields[2] : "-";
  // The flags record rooks that have moved, so they are the reverse of the FEN letters. Without a
  // castling field the default "-" marks all four wings as moved.
  pos.castlingFlags[0].hRookMoved = castling.find('K') == std::string::npos;
  pos.castlingFlags[0].aRookMoved = castling.find('Q') == std::string::npos;
  pos.castlingFlags[1].hRookMoved = castling.find('k') == std::string::npos;
  pos.castlingFlags[1].aRookMoved = castling.find('q') == std::string::npos;

  if (fields.size() > 3 && fields[3] != "-") {
    const std::string& ep = fields[3];
    if (ep.size() != 2 || ep[0] < 'a' || ep[0] > 'h' || (ep[1] != '3' && ep[1] != '6')) {
      return ::testing::AssertionFailure() << "bad en-passant square " << ep;
    }
    BoardSquare& marked = pos.At(ep[0] - 'a' + 1, ep[1] - '0');
    // The rank tells whose pawn passed: "e3" marks file 5, rank 3 for White, and a square on rank
    // 6 is marked for Black.
    marked = {kNoPiece, ep[1] == '3' ? kWhite : kBlack, 1};
  }
  return ::testing::AssertionSuccess();
}

std::vector<std::string> MoveWords(std::string_view text) {
  std::vector<std::string> moves;
  for (std::string w : Words(text)) {
    std::size_t digits = 0;
    while (digits < w.size() && std::isdigit(static_cast<unsigned char>(w[digits]))) ++digits;
    std::size_t dots = digits;
    while (dots < w.size() && w[dots] == '.') ++dots;
    // "12.", "12...", "12" and the number of "12.Nf3"; not "0-0" or "1-0".
    if (digits > 0 && (dots > digits || digits == w.size())) w.erase(0, dots);
    // A bare number is empty by now. Results are dropped only here because "1-0" has no dot after
    // its digits and so is kept whole above.
    if (w.empty() || IsResult(w)) continue;
    moves.push_back(std::move(w));
  }
  return moves;
}

bool PlayStrict(Position& pos, std::string_view token) {
  // The order matters: CheckMove judges the move that ParseMove has just read, and MakeMove runs
  // only if both accept it. MakeMove can still mark the move invalid, hence the last test.
  if (!pos.ParseMove(token) || !pos.CheckMove()) return false;
  pos.MakeMove();
  return !pos.move.invalid;
}

::testing::AssertionResult PlayMoves(Position& pos, std::string_view moves) {
  for (const std::string& token : MoveWords(moves)) {
    if (!PlayStrict(pos, token)) {
      return ::testing::AssertionFailure()
             << "ply " << pos.plyCount + 1 << " '" << token << "' rejected with code "
             << static_cast<int>(pos.move.error) << " on " << Placement(pos);
    }
  }
  return ::testing::AssertionSuccess();
}

std::string Placement(const Position& pos) { return FenPlacement(pos.board); }

}  // namespace zorvex::testing

namespace zorvex {
// GoogleTest finds PrintTo by argument-dependent lookup, so these stand in zorvex with the types
// they print, not in zorvex::testing.
void PrintTo(MoveError error, std::ostream* os) { *os << static_cast<int>(error); }
void PrintTo(PieceKind kind, std::ostream* os) { *os << static_cast<int>(kind); }
void PrintTo(Colour colour, std::ostream* os) { *os << static_cast<int>(colour); }
}  // namespace zorvex
