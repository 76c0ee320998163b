#pragma once
// One quick look at a line just read, so that the reader can skip the work a
// line does not need: most lines of a game file are blank-normalised already,
// and most games hold no "." next to a blank.

#include <cstddef>

namespace zorvex {

struct LineShape {
  // No tab, no blank at either end, no two blanks in a row: NormalizeBlanks
  // would leave the line as it is.
  bool blankNormalized = true;
  // A "." stands next to a blank. Only known for a blank-normalised line.
  bool dotNextToBlank = false;
};

LineShape ScanLine(const char* text, std::size_t length);

}  // namespace zorvex
