#include "pgn/line_shape.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "errors/text_utils.h"

namespace zorvex {
namespace {

TEST(ScanLine, AgreesWithNormalizingAndSearching) {
  std::mt19937 random(777);
  const char alphabet[] = {' ', ' ', '.', '\t', 'a', 'b', '1'};
  for (int n = 0; n < 5000; ++n) {
    std::string line(random() % 40, ' ');
    for (char& c : line) c = alphabet[random() % sizeof alphabet];
    std::string normalized = line;
    NormalizeBlanks(normalized);
    const LineShape shape = ScanLine(line.data(), line.size());
    ASSERT_EQ(shape.blankNormalized, normalized == line) << '"' << line << '"';
    if (shape.blankNormalized) {
      const bool touching =
          line.find(" .") != std::string::npos || line.find(". ") != std::string::npos;
      ASSERT_EQ(shape.dotNextToBlank, touching) << '"' << line << '"';
    }
  }
}

}  // namespace
}  // namespace zorvex
