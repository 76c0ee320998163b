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

// Characters that ScanPaddedLine may read after the end of the line.
inline constexpr std::size_t kLineScanPadding = 16;

// The same for a line followed by kLineScanPadding readable characters of
// any value, which it reads and leaves out: a line of any length takes whole
// steps of sixteen characters.
LineShape ScanPaddedLine(const char* text, std::size_t length);

}  // namespace zorvex
