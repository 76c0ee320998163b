// The whole-board looks of the rules: the processor's fast paths must answer
// as the plain ones do, for the boards of random play and for boards that
// differ from them in any one byte, wherever the boards lie; the search along
// lines by occupied squares must find the pieces the walk along them finds.

#include "chess/board_scan.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

#include "chess/attack_lines.h"
#include "support/chess/position_setup.h"
#include "support/chess/random_tokens.h"

namespace zorvex {
namespace {

using testing::TestPosition;
using testing::TokenSource;

// Boards of positions reached by random play, en-passant marks included.
std::vector<BoardSquares> PlayedBoards() {
  TokenSource tokens(20261225);
  TestPosition pos;
  std::vector<BoardSquares> boards;
  for (int game = 0; game < 20; ++game) {
    pos.Reset();
    for (int attempt = 0; attempt < 600 && pos.plyCount < 80; ++attempt) {
      if (pos.ParseMove(tokens.Next()) && pos.CheckMove()) pos.MakeMove();
      if (!pos.move.invalid) boards.push_back(pos.board);
    }
  }
  return boards;
}

// The first piece along the ray, square by square.
int FirstPieceAlong(const BoardSquares& board, int from, const attack_lines::Ray& ray) {
  int index = from;
  for (int n = ray.length; n > 0; --n) {
    index += ray.delta;
    if (board[index].HoldsPiece()) return index;
  }
  return -1;
}

// Every square's three bytes compared one by one.
std::uint64_t SquaresThatDiffer(const std::uint8_t* now, const std::uint8_t* before) {
  std::uint64_t squares = 0;
  for (int square = 0; square < 64; ++square) {
    if (std::memcmp(now + 3 * square, before + 3 * square, 3) != 0) {
      squares |= std::uint64_t{1} << square;
    }
  }
  return squares;
}

void ExpectChangedSquares(const std::uint8_t* now, const std::uint8_t* before) {
  const std::uint64_t expected = SquaresThatDiffer(now, before);
  ASSERT_EQ(ChangedSquares(now, before), expected);
  ASSERT_EQ(ChangedSquaresPortable(now, before), expected);
}

const std::uint8_t* Bytes(const BoardSquares& board) {
  return reinterpret_cast<const std::uint8_t*>(board.data());
}

// Whether both comparisons give `expected` for the two boards and name the
// squares that differ, and both forms of the occupied squares agree on the
// second.
void ExpectBoth(const BoardSquares& a, const BoardSquares& b, bool expected) {
  ASSERT_EQ(SameBoardPortable(a, b), expected);
  ASSERT_EQ(SameBoard(a, b), expected);
  ExpectChangedSquares(Bytes(b), Bytes(a));
  for (const PieceKind kind : {kNoPiece, kPawn, kKnight, kBishop, kRook, kQueen, kKing}) {
    ASSERT_EQ(SquaresWithPiece(b, kind), SquaresWithPiecePortable(b, kind)) << int{kind};
  }
}

TEST(BoardScan, FastPathsAnswerAsThePlainOnesForEveryChangedByte) {
  const std::vector<BoardSquares> boards = PlayedBoards();
  ASSERT_GT(boards.size(), 300u);
  std::mt19937 rng(7);
  for (std::size_t i = 0; i < boards.size(); ++i) {
    const BoardSquares& board = boards[i];
    BoardSquares copy = board;
    ExpectBoth(board, copy, true);
    auto* bytes = reinterpret_cast<unsigned char*>(copy.data());
    for (std::size_t byte = 0; byte < sizeof copy; ++byte) {
      const unsigned char kept = bytes[byte];
      bytes[byte] = static_cast<unsigned char>(kept ^ (1u << (rng() % 8)));
      ExpectBoth(board, copy, false);
      bytes[byte] = kept;
    }
    const BoardSquares& next = boards[(i + 1) % boards.size()];
    ExpectBoth(board, next, std::memcmp(board.data(), next.data(), sizeof board) == 0);
  }
}

// A few bytes of any square changed at a time, squares side by side and far
// apart among them.
TEST(BoardScan, ChangedSquaresAreThoseWithAByteThatDiffers) {
  std::mt19937 random(11);
  std::array<std::uint8_t, 192> before{};
  for (int round = 0; round < 2000; ++round) {
    std::array<std::uint8_t, 192> now = before;
    for (int change = static_cast<int>(random() % 6); change > 0; --change) {
      now[random() % 192] = static_cast<std::uint8_t>(random());
    }
    ExpectChangedSquares(now.data(), before.data());
    before = now;
  }
}

TEST(BoardScan, SquaresWithAPieceAreThoseWhosePieceByteIsIt) {
  for (const BoardSquares& board : PlayedBoards()) {
    const std::uint64_t occupied = OccupiedSquares(board);
    const std::uint64_t kings = SquaresWithPiecePortable(board, kKing);
    for (int i = 0; i < 64; ++i) {
      ASSERT_EQ((occupied >> i) & 1, board[i].HoldsPiece() ? 1u : 0u) << i;
      ASSERT_EQ((kings >> i) & 1, board[i].piece == kKing ? 1u : 0u) << i;
    }
  }
}

TEST(BoardScan, TheFirstPieceOnALineIsTheOneTheWalkFinds) {
  for (const BoardSquares& board : PlayedBoards()) {
    const std::uint64_t occupied = OccupiedSquares(board);
    for (int from = 0; from < 64; ++from) {
      for (std::size_t line = 0; line < attack_lines::kLines.size(); ++line) {
        ASSERT_EQ(attack_lines::FirstPieceOnLine(occupied, from, line),
                  FirstPieceAlong(board, from, attack_lines::kRays[from][line]))
            << from << " " << line;
      }
    }
  }
}

TEST(BoardScan, BoardsNeedNoAlignment) {
  // One buffer, the second board at every offset from the first.
  std::array<unsigned char, 2 * sizeof(BoardSquares) + 64> buffer{};
  std::mt19937 rng(11);
  for (auto& byte : buffer) byte = static_cast<unsigned char>(rng());
  BoardSquares first;
  std::memcpy(first.data(), buffer.data(), sizeof first);
  for (std::size_t offset = 1; offset < 64; ++offset) {
    auto* second = reinterpret_cast<BoardSquares*>(buffer.data() + sizeof first + offset);
    std::memcpy(second->data(), first.data(), sizeof first);
    ExpectBoth(first, *second, true);
    reinterpret_cast<unsigned char*>(second->data())[offset % sizeof first] ^= 0x80;
    ExpectBoth(first, *second, false);
  }
}

}  // namespace
}  // namespace zorvex
