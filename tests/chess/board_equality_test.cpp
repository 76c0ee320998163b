// The board comparison the making of a move runs on every ply: the processor's
// fast path must answer as the plain word-by-word one does, for equal boards
// and for boards that differ in any one byte, wherever the boards lie.

#include "chess/board_equality.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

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

// Whether both comparisons give `expected` for the two boards.
void ExpectBoth(const BoardSquares& a, const BoardSquares& b, bool expected) {
  ASSERT_EQ(SameBoardPortable(a, b), expected);
  ASSERT_EQ(SameBoard(a, b), expected);
}

TEST(BoardEquality, FastPathAnswersAsThePlainOneForEveryChangedByte) {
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

TEST(BoardEquality, BoardsNeedNoAlignment) {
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
