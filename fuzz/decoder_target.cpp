/*
 * Checks that uncompressed input reads the same with the input decoder as without it. Each input
 * is written to a file and read line by line through the decoder; if its leading bytes count as
 * plain, it is read again without one, and a difference in opening or in lines is a fault.
 */
#include <string>
#include <vector>

#include "archive/input_decoder.h"
#include "fuzz/fuzz_targets.h"
#include "text/text_file.h"

namespace zorvex::fuzz {

namespace {

constexpr std::size_t kLineCapacity = 300;

struct Lines {
  bool opened = false;
  std::vector<std::string> lines;
};

Lines ReadLines(const std::string& path) {
  Lines read;
  DiskTextFile file;
  read.opened = file.OpenForReading(path).Ok();
  if (!read.opened) return read;
  char buffer[kLineCapacity];
  bool atEnd = file.AtEnd();
  while (!atEnd) {
    const std::size_t size = file.ReadLine(buffer, sizeof buffer, atEnd);
    // Tested before the copy below, which would otherwise run past the buffer.
    if (size > sizeof buffer) Fault("a line longer than the reader keeps");
    read.lines.emplace_back(buffer, size);
  }
  static_cast<void>(file.Close());
  return read;
}

}  // namespace

void DecoderTarget(Input data) {
  const std::string path = WriteInputFile(data);
  archive::ReadCompressedInput();
  const Lines decoded = ReadLines(path);
  // Cleared before the second reading, which has to bypass the decoder.
  SetInputDecoder({});
  const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
  // A file the decoder does not take for compressed reads as it is.
  if (FormOf(bytes.substr(0, kFormProbeSize)) == FileForm::Plain) {
    const Lines plain = ReadLines(path);
    if (decoded.opened != plain.opened || decoded.lines != plain.lines) {
      Fault("a plain file read otherwise through the decoder");
    }
  }
}

}  // namespace zorvex::fuzz

ZORVEX_FUZZ_ENTRY(zorvex::fuzz::DecoderTarget)
