#include "text/text_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "text/io_result.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zorvex {

namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 18;
constexpr std::string_view kLineEnd = "\r\n";

// The system's error number of the operation that just failed, or the
// fallback when the system gave none.
int SystemFailure(int fallback) { return errno != 0 ? errno : fallback; }

}  // namespace

bool TextFile::Ready(Mode wanted) {
  if (mode_ == wanted) return true;
  if (mode_ == Mode::Closed) {
    RecordIOFailure(kIOFileNotOpen);
  } else {
    RecordIOFailure(wanted == Mode::Reading ? kIONotOpenForInput : kIONotOpenForOutput);
  }
  return false;
}

void TextFile::OpenForReading(std::string_view name) { OpenAs(Mode::Reading, name); }

void TextFile::CreateForWriting(std::string_view name) { OpenAs(Mode::Writing, name); }

void TextFile::OpenAs(Mode mode, std::string_view name) {
  if (mode_ != Mode::Closed) Close();
  if (IOFailurePending()) return;
  const std::string whole(name);
  const int code = mode == Mode::Reading ? DoOpenForReading(whole) : DoCreateForWriting(whole);
  if (code != 0) {
    RecordIOFailure(code);
    return;
  }
  mode_ = mode;
}

void TextFile::Close() {
  if (IOFailurePending()) return;
  if (mode_ == Mode::Closed) {
    RecordIOFailure(kIOFileNotOpen);
    return;
  }
  mode_ = Mode::Closed;
  if (const int code = DoClose(); code != 0) RecordIOFailure(code);
}

std::size_t TextFile::ReadLine(char* buffer, std::size_t capacity) {
  if (IOFailurePending() || !Ready(Mode::Reading)) return 0;
  std::size_t stored = 0;
  if (const int code = DoReadLine(buffer, capacity, stored); code != 0) RecordIOFailure(code);
  return stored;
}

bool TextFile::AtEnd() {
  if (IOFailurePending() || !Ready(Mode::Reading)) return true;
  bool atEnd = true;
  if (const int code = DoAtEnd(atEnd); code != 0) {
    RecordIOFailure(code);
    return true;
  }
  return atEnd;
}

std::size_t TextFile::ReadLine(char* buffer, std::size_t capacity, bool& atEnd) {
  atEnd = true;
  if (IOFailurePending() || !Ready(Mode::Reading)) return 0;
  std::size_t stored = 0;
  if (const int code = DoReadLineToEnd(buffer, capacity, stored, atEnd); code != 0) {
    RecordIOFailure(code);
  }
  // A failure recorded while reading (by a file the medium reads through)
  // ends the text, as AtEnd would answer.
  atEnd = atEnd || IOFailurePending();
  return stored;
}

int TextFile::DoReadLineToEnd(char* buffer, std::size_t capacity, std::size_t& stored,
                              bool& atEnd) {
  if (const int code = DoReadLine(buffer, capacity, stored); code != 0) return code;
  return DoAtEnd(atEnd);
}

bool TextFile::TakeLines(std::size_t capacity, LineTaker& taker) {
  if (IOFailurePending() || !Ready(Mode::Reading)) return true;
  bool ended = true;
  if (const int code = DoTakeLines(capacity, taker, ended); code != 0) {
    RecordIOFailure(code);
    return true;
  }
  return ended;
}

int TextFile::DoTakeLines(std::size_t capacity, LineTaker& taker, bool& ended) {
  const std::unique_ptr<char[]> line = std::make_unique<char[]>(capacity);
  for (;;) {
    if (const int code = DoAtEnd(ended); code != 0 || ended) return code;
    std::size_t stored = 0;
    if (const int code = DoReadLine(line.get(), capacity, stored); code != 0) return code;
    if (!taker.Take(std::string_view(line.get(), stored))) return DoAtEnd(ended);
  }
}

std::size_t TextFile::ReadText(char* buffer, std::size_t capacity, std::size_t lineCapacity) {
  if (IOFailurePending() || !Ready(Mode::Reading)) return 0;
  std::size_t stored = 0;
  if (const int code = DoReadText(buffer, capacity, lineCapacity, stored); code != 0) {
    RecordIOFailure(code);
  }
  return stored;
}

int TextFile::DoReadText(char* buffer, std::size_t capacity, std::size_t lineCapacity,
                         std::size_t& stored) {
  stored = 0;
  while (capacity - stored > lineCapacity) {
    bool atEnd = true;
    if (const int code = DoAtEnd(atEnd); code != 0 || atEnd) return code;
    std::size_t line = 0;
    if (const int code = DoReadLine(buffer + stored, lineCapacity, line); code != 0) return code;
    stored += line;
    buffer[stored++] = '\n';
  }
  return 0;
}

void TextFile::Write(std::string_view text) {
  if (IOFailurePending() || !Ready(Mode::Writing)) return;
  if (const int code = DoWrite(text); code != 0) RecordIOFailure(code);
}

void TextFile::WriteLineEnd() { Write(kLineEnd); }

DiskTextFile::DiskTextFile(Source source)
    : source_(source), block_(std::make_unique<char[]>(kBlockSize)) {}

DiskTextFile::~DiskTextFile() {
  if (file_ != nullptr && file_ != stdin) std::fclose(file_);
}

int DiskTextFile::DoOpenForReading(const std::string& name) {
  errno = 0;
  file_ = source_ == Source::StandardInput ? stdin : std::fopen(name.c_str(), "rb");
  if (file_ == nullptr) return SystemFailure(kIOFileNotOpen);
  // Blocks go straight into block_; a second buffer would only copy them.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  pos_ = end_ = 0;
  textEnded_ = false;
  // Reading the first block here makes a name that cannot be read (a folder)
  // fail to open instead of failing at the first line.
  if (const int code = FillBlock(); code != 0) {
    if (file_ != stdin) std::fclose(file_);
    file_ = nullptr;
    return code;
  }
  return 0;
}

int DiskTextFile::DoCreateForWriting(const std::string& name) {
  errno = 0;
  file_ = std::fopen(name.c_str(), "wb");
  return file_ == nullptr ? SystemFailure(kIOFileNotOpen) : 0;
}

int DiskTextFile::DoClose() {
  errno = 0;
  const int result = file_ == stdin ? 0 : std::fclose(file_);
  file_ = nullptr;
  pos_ = end_ = 0;
  return result == 0 ? 0 : SystemFailure(kIOWriteFault);
}

int DiskTextFile::FillBlock() {
  if (pos_ < end_ || textEnded_) return 0;
  errno = 0;
  std::size_t count = std::fread(block_.get(), 1, kBlockSize, file_);
  pos_ = end_ = 0;
  if (std::ferror(file_)) {
    textEnded_ = true;
    return SystemFailure(kIOReadFault);
  }
  if (std::feof(file_)) textEnded_ = true;
  if (const void* stop = std::memchr(block_.get(), kCtrlZ, count)) {
    count = static_cast<std::size_t>(static_cast<const char*>(stop) - block_.get());
    textEnded_ = true;
  }
  end_ = static_cast<std::ptrdiff_t>(count);
  return 0;
}

const char* FindLineEnd(const char* begin, const char* end) {
  const char* p = begin;
#if defined(__SSE2__)
  // Sixteen characters at a time; a line is a few dozen.
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; p + 16 <= end; p += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int ends =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf)));
    if (ends != 0) return p + std::countr_zero(static_cast<unsigned>(ends));
  }
#endif
  while (p < end && *p != '\r' && *p != '\n') ++p;
  return p;
}

std::ptrdiff_t DiskTextFile::LineEnd() const {
  const char* const begin = block_.get();
  return FindLineEnd(begin + pos_, begin + end_) - begin;
}

bool DiskTextFile::TakeWholeLine(std::size_t capacity, std::string_view& line) {
  if (pos_ >= end_) return false;
  const std::ptrdiff_t stop = LineEnd();
  // A CR that ends the block may have its LF in the next one.
  if (stop + 1 >= end_) return false;
  line = std::string_view(block_.get() + pos_,
                          std::min(static_cast<std::size_t>(stop - pos_), capacity));
  pos_ = stop + 1;
  if (block_[static_cast<std::size_t>(stop)] == '\r' &&
      block_[static_cast<std::size_t>(pos_)] == '\n') {
    ++pos_;
  }
  return true;
}

int DiskTextFile::DoReadLineToEnd(char* buffer, std::size_t capacity, std::size_t& stored,
                                  bool& atEnd) {
  // A line that lies whole in the block goes over at once; the rest the long
  // way.
  if (std::string_view line; TakeWholeLine(capacity, line)) {
    stored = line.size();
    std::memcpy(buffer, line.data(), stored);
    if (pos_ < end_) {
      atEnd = false;
      return 0;
    }
    return DoAtEnd(atEnd);
  }
  if (const int code = DoReadLine(buffer, capacity, stored); code != 0) return code;
  return DoAtEnd(atEnd);
}

int DiskTextFile::DoReadLine(char* buffer, std::size_t capacity, std::size_t& stored) {
  stored = 0;
  for (;;) {
    if (const int code = FillBlock(); code != 0) return code;
    if (pos_ >= end_) return 0;  // the text ends the line
    const std::ptrdiff_t stop = LineEnd();
    const std::size_t length = static_cast<std::size_t>(stop - pos_);
    const std::size_t kept = std::min(length, capacity - stored);
    std::memcpy(buffer + stored, block_.get() + pos_, kept);
    stored += kept;
    pos_ = stop;
    if (stop == end_) continue;  // the line goes on in the next block
    ++pos_;
    if (block_[static_cast<std::size_t>(stop)] == '\n') return 0;
    // An LF right after the CR belongs to the line end, even in the next block.
    if (const int code = FillBlock(); code != 0) return code;
    if (pos_ < end_ && block_[static_cast<std::size_t>(pos_)] == '\n') ++pos_;
    return 0;
  }
}

int DiskTextFile::DoTakeLines(std::size_t capacity, LineTaker& taker, bool& ended) {
  std::unique_ptr<char[]> line;
  for (;;) {
    if (const int code = DoAtEnd(ended); code != 0 || ended) return code;
    std::string_view taken;
    if (!TakeWholeLine(capacity, taken)) {
      if (!line) line = std::make_unique<char[]>(capacity);
      std::size_t stored = 0;
      if (const int code = DoReadLine(line.get(), capacity, stored); code != 0) return code;
      taken = std::string_view(line.get(), stored);
    }
    if (!taker.Take(taken)) return DoAtEnd(ended);
  }
}

int DiskTextFile::DoReadText(char* buffer, std::size_t capacity, std::size_t, std::size_t& stored) {
  stored = 0;
  while (stored < capacity) {
    if (const int code = FillBlock(); code != 0) return code;
    if (pos_ >= end_) return 0;
    const std::size_t taken = std::min(static_cast<std::size_t>(end_ - pos_), capacity - stored);
    std::memcpy(buffer + stored, block_.get() + pos_, taken);
    stored += taken;
    pos_ += static_cast<std::ptrdiff_t>(taken);
  }
  return 0;
}

int DiskTextFile::DoAtEnd(bool& atEnd) {
  const int code = FillBlock();
  atEnd = pos_ >= end_;
  return code;
}

std::string IOFailureReason(int code) {
  switch (code) {
    case kIOReadFault:
      return "read fault";
    case kIOWriteFault:
      return "write fault";
    case kIOFileNotOpen:
      return "file not open";
    case kIONotOpenForInput:
      return "file not open for input";
    case kIONotOpenForOutput:
      return "file not open for output";
    default:
      return std::strerror(code);
  }
}

std::unique_ptr<DiskTextFile> InputFileNamed(std::string_view name) {
  return std::make_unique<DiskTextFile>(name == kStandardInputName
                                            ? DiskTextFile::Source::StandardInput
                                            : DiskTextFile::Source::Named);
}

int DiskTextFile::DoWrite(std::string_view text) {
  if (text.empty()) return 0;
  errno = 0;
  const std::size_t written = std::fwrite(text.data(), 1, text.size(), file_);
  return written == text.size() ? 0 : SystemFailure(kIOWriteFault);
}

}  // namespace zorvex
