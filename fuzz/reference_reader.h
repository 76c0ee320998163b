#pragma once
// A second reading of a game file, written for the fuzz targets as plainly as
// the reading is described: whole lines of the bytes, each normalised with
// string operations, dots closed up by repeated replacement. The program's
// reader keeps lines in fixed buffers, scans them eight bytes at a time and
// skips the work a line does not need; both must store the same games and
// write the same notices.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvex::fuzz {

struct ReferenceGame {
  std::string text;
  std::int16_t moveOneOffset = 0;
  std::int16_t moveTextLength = 0;
  std::int16_t result = 0;
};

struct ReferenceReading {
  // Whether the file holds no byte before its first Ctrl-Z.
  bool empty = false;
  std::vector<ReferenceGame> games;
  // The console as QuietConsole records it: a line break as "\n", the pause
  // as its prompt alone.
  std::string transcript;
};

ReferenceReading ReadReference(std::string_view bytes);

}  // namespace zorvex::fuzz
