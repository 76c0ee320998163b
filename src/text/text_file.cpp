#include "text/text_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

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

IOResult TextFile::OpenForReading(std::string_view name) { return OpenAs(Mode::Reading, name); }

IOResult TextFile::CreateForWriting(std::string_view name) { return OpenAs(Mode::Writing, name); }

IOResult TextFile::OpenAs(Mode mode, std::string_view name) {
  if (mode_ != Mode::Closed) {
    mode_ = Mode::Closed;
    atEnd_ = true;
    if (const int code = DoClose(); code != 0) return IOResult(code);
  }
  failure_ = 0;
  const std::string whole(name);
  bool empty = true;
  const int code =
      mode == Mode::Reading ? DoOpenForReading(whole, empty) : DoCreateForWriting(whole);
  if (code != 0) return IOResult(code);
  mode_ = mode;
  atEnd_ = mode != Mode::Reading || empty;
  return {};
}

IOResult TextFile::Close() {
  if (mode_ == Mode::Closed) return IOResult(kIOFileNotOpen);
  mode_ = Mode::Closed;
  atEnd_ = true;
  const int code = DoClose();
  return IOResult(failure_ != 0 ? failure_ : code);
}

void TextFile::NoteUnreadable() {
  Keep(mode_ == Mode::Closed ? kIOFileNotOpen : kIONotOpenForInput);
}

inline bool TextFile::NextLine(std::size_t capacity, std::string_view& line) {
  if (atEnd_) {
    if (mode_ != Mode::Reading) NoteUnreadable();
    return false;
  }
  if (const int code = DoReadLine(capacity, line, atEnd_); code != 0) {
    Keep(code);
    atEnd_ = true;
    return false;
  }
  return true;
}

std::size_t TextFile::ReadLine(char* buffer, std::size_t capacity, bool& atEnd) {
  std::string_view line;
  NextLine(capacity, line);
  if (!line.empty()) std::memcpy(buffer, line.data(), line.size());
  atEnd = atEnd_;
  return line.size();
}

bool TextFile::TakeLines(std::size_t capacity, LineTaker& taker) {
  std::string_view line;
  while (NextLine(capacity, line) && taker.Take(line)) {
  }
  return atEnd_;
}

IOResult TextFile::Write(std::string_view text) {
  if (mode_ != Mode::Writing) {
    return IOResult(mode_ == Mode::Closed ? kIOFileNotOpen : kIONotOpenForOutput);
  }
  if (failure_ == 0) failure_ = DoWrite(text);
  return IOResult(failure_);
}

IOResult TextFile::WriteLineEnd() { return Write(kLineEnd); }

DiskTextFile::DiskTextFile(Source source)
    : source_(source), block_(std::make_unique<char[]>(kBlockSize)) {}

DiskTextFile::~DiskTextFile() {
  if (file_ != nullptr && file_ != stdin) std::fclose(file_);
}

int DiskTextFile::DoOpenForReading(const std::string& name, bool& empty) {
  errno = 0;
  file_ = source_ == Source::StandardInput ? stdin : std::fopen(name.c_str(), "rb");
  if (file_ == nullptr) return SystemFailure(kIOFileNotOpen);
  // Blocks go straight into block_; a second buffer would only copy them.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  pos_ = end_ = 0;
  textEnded_ = false;
  crHeld_ = false;
  // Reading the first block here makes a name that cannot be read (a folder)
  // fail to open instead of failing at the first line.
  if (const int code = FillBlock(); code != 0) {
    if (file_ != stdin) std::fclose(file_);
    file_ = nullptr;
    return code;
  }
  empty = pos_ >= end_;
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
  char* const block = block_.get();
  const std::size_t held = crHeld_ ? 1 : 0;
  if (crHeld_) block[0] = '\r';
  crHeld_ = false;
  errno = 0;
  std::size_t count = held + std::fread(block + held, 1, kBlockSize - held, file_);
  pos_ = end_ = 0;
  if (std::ferror(file_)) {
    textEnded_ = true;
    return SystemFailure(kIOReadFault);
  }
  if (std::feof(file_)) textEnded_ = true;
  if (const void* stop = std::memchr(block, kCtrlZ, count)) {
    count = static_cast<std::size_t>(static_cast<const char*>(stop) - block);
    textEnded_ = true;
  }
  // A CR that ends the block is held back for the next one, where an LF may
  // follow it: the two characters of a CR LF line end always lie in the same
  // block.
  if (!textEnded_ && count > 0 && block[count - 1] == '\r') {
    --count;
    crHeld_ = true;
  }
  end_ = static_cast<std::ptrdiff_t>(count);
  return 0;
}

std::ptrdiff_t DiskTextFile::LineEnd() const {
  const char* const begin = block_.get();
  const char* p = begin + pos_;
  const char* const end = begin + end_;
#if defined(__SSE2__)
  // Sixteen characters at a time; a line is a few dozen.
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; p + 16 <= end; p += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int ends =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf)));
    if (ends != 0) return (p - begin) + std::countr_zero(static_cast<unsigned>(ends));
  }
#endif
  while (p < end && *p != '\r' && *p != '\n') ++p;
  return p - begin;
}

int DiskTextFile::FillBlockKeeping(std::string_view& line) {
  if (line.data() != lineBuffer_.data()) {
    lineBuffer_.assign(line);
    line = lineBuffer_;
  }
  return FillBlock();
}

int DiskTextFile::DoReadLine(std::size_t capacity, std::string_view& line, bool& atEnd) {
  const std::ptrdiff_t stop = LineEnd();
  line = std::string_view(block_.get() + pos_,
                          std::min(static_cast<std::size_t>(stop - pos_), capacity));
  pos_ = stop;
  if (pos_ == end_ && !textEnded_) return GatherLine(capacity, line, atEnd);
  return EndLine(line, atEnd);
}

int DiskTextFile::GatherLine(std::size_t capacity, std::string_view& line, bool& atEnd) {
  while (pos_ == end_ && !textEnded_) {
    if (const int code = FillBlockKeeping(line); code != 0) return code;
    const std::ptrdiff_t stop = LineEnd();
    const std::size_t kept =
        std::min(static_cast<std::size_t>(stop - pos_), capacity - line.size());
    lineBuffer_.append(block_.get() + pos_, kept);
    line = lineBuffer_;
    pos_ = stop;
  }
  return EndLine(line, atEnd);
}

inline int DiskTextFile::EndLine(std::string_view& line, bool& atEnd) {
  const char* const block = block_.get();
  if (pos_ < end_) {
    // An LF right after a CR belongs to the line end; FillBlock keeps the
    // two in one block.
    const bool cr = block[pos_++] == '\r';
    if (cr && pos_ < end_ && block[pos_] == '\n') ++pos_;
  }
  if (pos_ == end_ && !textEnded_) return LookPastBlock(line, atEnd);
  atEnd = pos_ >= end_;
  return 0;
}

int DiskTextFile::LookPastBlock(std::string_view& line, bool& atEnd) {
  const int code = FillBlockKeeping(line);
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
