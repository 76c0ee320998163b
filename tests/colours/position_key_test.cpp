/*
 * Pins the weight table and the position keys computed with it to known numbers. A key is taken
 * with the table passed in, so each test fills its own table before asking for one.
 */
#include "colours/position_key.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "snapshot_builder.h"

namespace zorvex {
namespace {

using testing::SnapshotOf;

// A snapshot has 64 squares of three bytes, so the weights in use are 1 to 192; the last three
// checked belong to the last square.
TEST(KeyWeights, OneThenThePrimesFromThree) {
  KeyWeights table;
  FillKeyWeights(table);
  const auto& w = table.weights;
  EXPECT_EQ(w[1], 1);
  EXPECT_EQ(w[2], 3);
  EXPECT_EQ(w[3], 5);
  EXPECT_EQ(w[4], 7);
  EXPECT_EQ(w[5], 11);
  EXPECT_EQ(w[25], 97);
  EXPECT_EQ(w[190], 1151);
  EXPECT_EQ(w[191], 1153);
  EXPECT_EQ(w[192], 1163);
}

TEST(PositionKey, KnownPositions) {
  KeyWeights table;
  FillKeyWeights(table);
  EXPECT_EQ(PositionKey(table, SnapshotOf(testing::kAfterE4)), 74688);
  EXPECT_EQ(PositionKey(table, SnapshotOf(testing::kAfterE4E5)), 73712);
  EXPECT_EQ(PositionKey(table, SnapshotOf(testing::kKingsOnly)), 8993);
  EXPECT_EQ(PositionKey(table, BoardSnapshot{}), 0);
}

TEST(PositionKey, WeighsEveryByteIncludingTheEnPassantMark) {
  KeyWeights table;
  FillKeyWeights(table);
  BoardSnapshot s = SnapshotOf(testing::kAfterE4);
  // e3 is square 21 of the board; its mark is byte 63 (weights[63] = 307).
  s.bytes[BoardSnapshot::Index(5, 3, 2)] = 1;
  // The mark is 1, so the key grows by its weight once, to 74995.
  EXPECT_EQ(PositionKey(table, s), 74688 + 307);
}

}  // namespace
}  // namespace zorvex
