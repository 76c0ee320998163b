#include "pgn/line_shape.h"

namespace zorvex {

LineShape ScanLine(const char* text, std::size_t length) {
  if (length == 0) return {};
  if (text[0] == ' ' || text[length - 1] == ' ' || text[length - 1] == '\t') return {false, false};
  // Flags gathered without branches, so that the compiler can take many
  // characters at a time.
  unsigned irregular = 0;
  unsigned dotByBlank = 0;
  for (std::size_t i = 0; i + 1 < length; ++i) {
    const unsigned char a = static_cast<unsigned char>(text[i]);
    const unsigned char b = static_cast<unsigned char>(text[i + 1]);
    irregular |= static_cast<unsigned>(a == '\t') | (static_cast<unsigned>(a == ' ') & (b == ' '));
    dotByBlank |= (static_cast<unsigned>(a == '.') & (b == ' ')) | (static_cast<unsigned>(a == ' ') & (b == '.'));
  }
  if (irregular != 0) return {false, false};
  return {true, dotByBlank != 0};
}

}  // namespace zorvex
