#include "pgn/line_shape.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "text/text_utils.h"

namespace zorvex {
namespace {

// Both scans, the padded one with blanks, tabs and dots in its padding,
// over lines that take the sixteen-character steps, the eight-character ones
// and the single characters.
TEST(ScanLine, AgreesWithNormalizingAndSearching) {
  std::mt19937 random(777);
  const char alphabet[] = {' ', ' ', '.', '\t', 'a', 'b', '1'};
  for (int n = 0; n < 20000; ++n) {
    std::string line(random() % 70, ' ');
    for (char& c : line) c = alphabet[random() % sizeof alphabet];
    // Half of them blank-normalised but for at most one place, so that long
    // lines reach every step too.
    if (n % 2 == 0) {
      for (std::size_t k = 0; k < line.size(); ++k) {
        const bool afterBlank = k == 0 || line[k - 1] == ' ';
        if (line[k] == '\t' || (line[k] == ' ' && (afterBlank || k + 1 == line.size()))) {
          line[k] = "ab1."[random() % 4];
        }
      }
      if (!line.empty() && random() % 3 == 0) line[random() % line.size()] = "\t "[random() % 2];
    }
    std::string normalized = line;
    NormalizeBlanks(normalized);
    std::string padded = line;
    for (std::size_t k = 0; k < kLineScanPadding; ++k) padded += alphabet[random() % 4];
    for (const LineShape shape :
         {ScanLine(line.data(), line.size()), ScanPaddedLine(padded.data(), line.size())}) {
      ASSERT_EQ(shape.blankNormalized, normalized == line) << '"' << line << '"';
      if (shape.blankNormalized) {
        const bool touching =
            line.find(" .") != std::string::npos || line.find(". ") != std::string::npos;
        ASSERT_EQ(shape.dotNextToBlank, touching) << '"' << line << '"';
      }
    }
  }
}

}  // namespace
}  // namespace zorvex
