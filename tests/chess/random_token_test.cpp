// Random tokens on positions reached by random play: every token is either
// made or leaves the position exactly as it was, and nothing reads or writes
// outside the board, the history or the candidate list (the sanitizers watch).

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "chess/position.h"
#include "support/chess/position_setup.h"

namespace zorvex {
namespace {

using testing::Placement;
using testing::TestPosition;

class TokenSource {
 public:
  explicit TokenSource(unsigned seed) : rng_(seed) {}

  std::string Next() {
    switch (Pick(10)) {
      case 0: return Raw();
      case 1: return Castling();
      case 2:
      case 3:
      case 4: return Pawn();
      default: return Piece();
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  char From(std::string_view chars) { return chars[Pick(static_cast<int>(chars.size()))]; }
  // Mostly squares on the board, sometimes just off it.
  char File() { return Pick(12) == 0 ? From("i`z") : From("abcdefgh"); }
  char Rank() { return Pick(12) == 0 ? From("09") : From("12345678"); }

  std::string Marks() {
    std::string s;
    if (Pick(5) == 0) s += '=';
    if (Pick(6) == 0) s += From("QRBNKq");
    const int n = Pick(8) < 5 ? 0 : Pick(4);
    for (int i = 0; i < n; ++i) s += From("+#!?+");
    return s;
  }
  std::string Pawn() {
    std::string s(1, File());
    if (Pick(3) == 0) {
      s += 'x';
      s += File();
    }
    s += Rank();
    return s + Marks();
  }
  std::string Piece() {
    std::string s(1, From("NBRQKNNBRQ"));
    if (Pick(6) == 0) s += Pick(2) ? File() : Rank();
    if (Pick(3) == 0) s += 'x';
    s += File();
    s += Rank();
    return s + Marks();
  }
  std::string Castling() {
    static const char* const forms[] = {"O-O", "O-O-O", "0-0", "0-0-0", "O-O+", "O-0", "OO"};
    return std::string(forms[Pick(7)]) + Marks();
  }
  std::string Raw() {
    std::string s;
    const int n = Pick(11);
    for (int i = 0; i < n; ++i) {
      s += Pick(8) == 0 ? static_cast<char>(128 + Pick(128))
                        : From("abcdefghxNBRQKPO0-=+#!?123456789 ep");
    }
    return s;
  }

  std::mt19937 rng_;
};

TEST(RandomTokens, AreMadeOrLeaveThePositionUnchanged) {
  TokenSource tokens(20240611);
  TestPosition pos;
  int made = 0;
  int checks = 0;
  for (int game = 0; game < 150; ++game) {
    pos.Reset();
    for (int attempt = 0; attempt < 2000 && pos.plyCount < 150; ++attempt) {
      std::string token = tokens.Next();
      const auto board = pos.board;
      const auto flags = pos.castlingFlags;
      const std::int16_t plies = pos.plyCount;
      if (pos.ParseMove(token) && pos.CheckMove()) pos.MakeMove();
      // Add the marks a checking move lacks, so that the mate test runs too.
      for (const char* mark : {"+", "++"}) {
        if (pos.move.error != kCheckNotMarked && pos.move.error != kMateNotMarked) break;
        token = token.substr(0, token.find_first_of("+#!?")) + mark;
        if (pos.ParseMove(token) && pos.CheckMove()) pos.MakeMove();
      }
      if (!pos.move.invalid) {
        ASSERT_EQ(pos.plyCount, plies + 1) << token;
        ASSERT_EQ(pos.BrokenInvariant(), nullptr) << token << " on " << Placement(pos);
        ++made;
        if (pos.move.checkMark) ++checks;
        continue;
      }
      ASSERT_EQ(pos.plyCount, plies) << token;
      ASSERT_EQ(0, std::memcmp(board.data(), pos.board.data(), sizeof board))
          << "'" << token << "' changed the board to " << Placement(pos);
      ASSERT_EQ(0, std::memcmp(&flags, &pos.castlingFlags, sizeof flags)) << token;
      ASSERT_LE(pos.candidateCount, kMaxCandidates);
    }
  }
  // The positions must really move on, and the mate test run, for the test to
  // mean anything.
  EXPECT_GT(made, 5000);
  EXPECT_GT(checks, 50);

}

}  // namespace
}  // namespace zorvex
