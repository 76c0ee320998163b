#pragma once
// Random move tokens for tests that run the move reader over many positions:
// mostly well-formed moves (so that games move on), with castling forms, marks,
// squares just off the board and raw garbage mixed in, and the
// coordinate forms people write.

#include <random>
#include <string>
#include <string_view>

namespace zorvex::testing {

class TokenSource {
 public:
  explicit TokenSource(unsigned seed) : rng_(seed) {}

  std::string Next() {
    switch (Pick(11)) {
      case 0:
        return Raw();
      case 1:
        return Castling();
      case 10:
        return Coordinates();
      case 2:
      case 3:
      case 4:
        return Pawn();
      default:
        return Piece();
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
  // Squares, piece and squares, or two files.
  std::string Coordinates() {
    std::string s;
    switch (Pick(3)) {
      case 0:
        s = {File(), Rank(), Pick(4) == 0 ? From("-x") : File()};
        if (s.back() == '-' || s.back() == 'x') s += File();
        s += Rank();
        break;
      case 1:
        s = {From("NBRQKP"), File(), Rank(), Pick(4) == 0 ? '-' : File(), File(), Rank()};
        break;
      default:
        s = {File(), Pick(3) == 0 ? 'x' : File(), File()};
        s.resize(2 + static_cast<std::size_t>(Pick(2)));
    }
    return s + Marks();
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

}  // namespace zorvex::testing
