#include "pgn/move_one.h"

#include <gtest/gtest.h>

namespace zorvex {
namespace {

TEST(FindMoveOne, FirstMoveForms) {
  struct Case {
    const char* text;
    int offset;
  };
  const Case cases[] = {
      {"1.e4 e5 1-0", 0},
      {"1 e4 e5 1-0", 0},
      {"1.Nf3 d5 *", 0},
      {"1.Na3 *", 0},
      {"1.e2e4 *", 0},
      {"1.e2-e4 *", 0},
      {"1.g1f3 *", 0},
      {"1.g1-f3 *", 0},
      {"1.b1c3 *", 0},
      {"[Round \"1\"]\r1.d4 *", 12},
      {"[Date \"2011.11.11\"]\r1.c4 *", 20},
      {"{1 e4 is best}\t1.d4 *", 15},
      {"{x}\t1.d4 *", 4},
      {"{x} 1.d4 *", 4},
      {"1...e5 2.Nf3 0-1", -1},
      {"31.e4 *", -1},
      {"21.Nf3 *", -1},
      {"a1.e4 *", -1},
      {"1.Nd5 *", -1},  // knight moves to files d and e are no first moves
      {"1.a5 *", -1},
      {"1.g1h4 *", -1},
      {"1.Ke2 *", -1},
      {"1-0", -1},
      {"1.e", -1},  // past the end matches nothing
      {"1.g1", -1},
      {"1.g1-", -1},
      {"21.g1f3 *", 1},  // written from its home square: no boundary needed
      {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FindMoveOne(c.text), c.offset) << c.text;
}

}  // namespace
}  // namespace zorvex
