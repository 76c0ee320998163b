/*
 * Turns a placement string into a board snapshot in one walk with a running rank and file, from a8
 * to h1. Each letter sets the kind and colour bytes of its square and leaves the mark byte alone.
 */
#include "snapshot_builder.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zorvex::testing {

namespace {

std::uint8_t KindOfLetter(char upper) {
  switch (upper) {
    case 'P':
      return 1;
    case 'N':
      return 2;
    case 'B':
      return 3;
    case 'R':
      return 4;
    case 'Q':
      return 5;
    case 'K':
      return 6;
    default:
      return 0;
  }
}

}  // namespace

BoardSnapshot SnapshotOf(std::string_view placement) {
  BoardSnapshot s;
  int rank = 8;
  int file = 1;
  for (const char c : placement) {
    if (c == '/') {
      --rank;
      file = 1;
    } else if (c >= '1' && c <= '8') {
      // In "4P3" the file goes from 1 to 5, the pawn moves it to 6, and the 3 to 9, which is valid
      // at a rank's end.
      file += c - '0';
    } else {
      const bool white = c >= 'A' && c <= 'Z';
      const std::uint8_t kind = KindOfLetter(white ? c : static_cast<char>(c - 'a' + 'A'));
      EXPECT_NE(kind, 0) << "unknown piece letter " << c;
      EXPECT_TRUE(file <= 8 && rank >= 1) << "placement overflows the board: " << placement;
      // EXPECT does not leave the function, so this return keeps a bad square from being written.
      if (kind == 0 || file > 8 || rank < 1) return s;
      s.bytes[BoardSnapshot::Index(file, rank, 0)] = kind;
      s.bytes[BoardSnapshot::Index(file, rank, 1)] = white ? 1 : 2;
      ++file;
    }
  }
  return s;
}

}  // namespace zorvex::testing
