/*
 * Opens, reads and writes text files: TextFile keeps the mode, the first failure and the end mark,
 * and calls on the medium's Do operations for the rest. On disk, opening looks at the first bytes
 * to choose what input_ is, the file's own bytes or a decoder reading them. FillBlock then draws
 * blocks from input_, and the line and text reads move pos_ towards end_ inside the block,
 * refilling it when the two meet. Failures travel back as plain int codes, which the functions for
 * messages turn into words.
 */
#include "text/text_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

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

// Decoding failures lie above every system error number and the file
// layer's own codes: the fault in the upper bits, the form in the lower.
constexpr int kDecodingBase = 1 << 16;
// Four bits hold form values 0 to 15, and FileForm uses 0 to 11; a form above 15 would spill into
// the bits of the fault.
constexpr int kFormBits = 4;
// Must equal the number of DecodingFault values, since IsDecodingFailure takes its upper bound
// from it.
constexpr int kDecodingFaults = 6;

// The static inside the function is built at first use, so the decoder can be set from another
// file's static initialisation too.
InputDecoder& Decoder() {
  static InputDecoder decoder;
  return decoder;
}

std::atomic<InputWatch*>& Watch() {
  static std::atomic<InputWatch*> watch{nullptr};
  return watch;
}

// substr shortens itself to what is there, so bytes shorter than the magic simply compare unequal.
bool StartsWith(std::string_view bytes, std::string_view magic) {
  return bytes.substr(0, magic.size()) == magic;
}

using namespace std::string_view_literals;

// A file's bytes: first those already looked at, then the rest of the file.
class FileBytes final : public ByteSource {
 public:
  // The file is borrowed: whoever opened it closes it, and must do so only after the last Read.
  FileBytes(std::FILE* file, InputWatch* watch) : file_(file), watch_(watch) {}

  // Puts back the bytes taken to tell the form. The end seen while taking them must come along, so
  // that Read does not ask a file that has already ended for more.
  void GiveFirst(std::string head, bool ended) {
    head_ = std::move(head);
    given_ = 0;
    ended_ = ended;
  }

  // Gives the head first and fills the rest of the buffer from the file in the same call: with a
  // head of 512 bytes and a request for 262144, 261632 come from fread.
  int Read(char* buffer, std::size_t size, std::size_t& count, bool& ended) override {
    count = std::min(size, head_.size() - given_);
    if (count > 0) std::memcpy(buffer, head_.data() + given_, count);
    given_ += count;
    if (count < size && !ended_) {
      // Cleared so that SystemFailure cannot pick up the number of some earlier, unrelated error.
      errno = 0;
      const std::size_t read = std::fread(buffer + count, 1, size - count, file_);
      count += read;
      // Only bytes fresh from the file are reported, so the head, counted when it was first read,
      // is not counted twice.
      if (watch_ != nullptr) watch_->Read(read);
      if (std::ferror(file_)) {
        ended_ = true;
        ended = true;
        return SystemFailure(kIOReadFault);
      }
      // feof is set only once a read runs into the end. A file that exactly fills the request
      // therefore ends with the next call, which gives 0 bytes.
      ended_ = std::feof(file_) != 0;
    }
    // The end is told only when the head is used up as well: a small buffer may take several calls
    // to empty it.
    ended = ended_ && given_ == head_.size();
    return 0;
  }

 private:
  std::FILE* const file_;
  InputWatch* const watch_;
  std::string head_;
  std::size_t given_ = 0;
  bool ended_ = false;
};

}  // namespace

FileForm FormOf(std::string_view bytes) {
  if (StartsWith(bytes, "\x1f\x8b"sv)) return FileForm::Gzip;
  if (StartsWith(bytes, "BZh"sv)) return FileForm::Bzip2;
  // The literal is split because the hex escape would otherwise swallow the 7, and the sv suffix
  // keeps the final zero byte as part of the magic.
  if (StartsWith(bytes,
                 "\xfd"
                 "7zXZ\0"sv))
    return FileForm::Xz;
  if (StartsWith(bytes, "\x28\xb5\x2f\xfd"sv)) return FileForm::Zstd;
  // A local member header, or the end record of an archive without members.
  if (StartsWith(bytes, "PK\x03\x04"sv) || StartsWith(bytes, "PK\x05\x06"sv)) {
    return FileForm::Zip;
  }
  if (StartsWith(bytes, "7z\xbc\xaf\x27\x1c"sv)) return FileForm::SevenZip;
  if (StartsWith(bytes, "Rar!\x1a\x07"sv)) return FileForm::Rar;
  if (StartsWith(bytes, "\x04\x22\x4d\x18"sv)) return FileForm::Lz4;
  if (StartsWith(bytes, "LZIP"sv)) return FileForm::Lzip;
  if (StartsWith(bytes, "\x1f\x9d"sv)) return FileForm::Compress;
  // The tar mark stands at offset 257 rather than at the start, so a shorter beginning cannot be
  // told as tar.
  if (bytes.size() > 262 && bytes.substr(257, 5) == "ustar"sv) return FileForm::Tar;
  return FileForm::Plain;
}

std::string_view FormName(FileForm form) {
  switch (form) {
    case FileForm::Plain:
      return "plain";
    case FileForm::Gzip:
      return "gzip";
    case FileForm::Bzip2:
      return "bzip2";
    case FileForm::Xz:
      return "xz";
    case FileForm::Zstd:
      return "zstd";
    case FileForm::Zip:
      return "zip";
    case FileForm::SevenZip:
      return "7-Zip";
    case FileForm::Rar:
      return "RAR";
    case FileForm::Lz4:
      return "lz4";
    case FileForm::Lzip:
      return "lzip";
    case FileForm::Compress:
      return "compress (.Z)";
    case FileForm::Tar:
      return "tar";
  }
  return "unknown";
}

// Plain answers false as well, so a caller has to deal with Plain before asking.
bool IsReadForm(FileForm form) {
  switch (form) {
    case FileForm::Gzip:
    case FileForm::Bzip2:
    case FileForm::Xz:
    case FileForm::Zstd:
    case FileForm::Zip:
      return true;
    default:
      return false;
  }
}

// Corrupt (1) with Zstd (4) gives 65536 + 16 + 4 = 65556; FaultOf gets 20 >> 4 = 1 back from it
// and FormOfCode 20 & 15 = 4.
int DecodingFailureCode(DecodingFault fault, FileForm form) {
  return kDecodingBase + (static_cast<int>(fault) << kFormBits) + static_cast<int>(form);
}

bool IsDecodingFailure(int code) {
  return code >= kDecodingBase && code < kDecodingBase + (kDecodingFaults << kFormBits);
}

namespace {

DecodingFault FaultOf(int code) {
  return static_cast<DecodingFault>((code - kDecodingBase) >> kFormBits);
}

FileForm FormOfCode(int code) {
  return static_cast<FileForm>((code - kDecodingBase) & ((1 << kFormBits) - 1));
}

std::string DecodingReason(int code) {
  const std::string form(FormName(FormOfCode(code)));
  switch (FaultOf(code)) {
    case DecodingFault::Truncated:
      return "truncated " + form + " data";
    case DecodingFault::Corrupt:
      return "corrupt " + form + " data";
    case DecodingFault::Encrypted:
      return "a .pgn file in the " + form + " archive is encrypted (a password is needed)";
    case DecodingFault::NoGameMember:
      return "the " + form + " archive holds no .pgn file";
    case DecodingFault::CompressedTwice:
      return "compressed twice (" + form + " data inside the compressed data)";
    case DecodingFault::UnreadForm:
      return "a " + form + " file, a form that is not read";
  }
  return "unreadable data";
}

}  // namespace

// A code that is not a decoding failure gives an empty message, which leaves the wording to the
// caller. A missing game member reads the same whether or not atOpen is set.
std::string DecodingFailureMessage(int code, std::string_view name, bool atOpen) {
  if (!IsDecodingFailure(code)) return {};
  std::string message;
  if (FaultOf(code) == DecodingFault::NoGameMember) {
    return message.append(name).append(" holds no .pgn file");
  }
  message = atOpen ? "Cannot read " : "Cannot read all of ";
  return message.append(name).append(": ").append(DecodingReason(code));
}

void SetInputDecoder(InputDecoder decoder) { Decoder() = std::move(decoder); }

void SetInputWatch(InputWatch* watch) { Watch().store(watch); }

IOResult TextFile::OpenForReading(std::string_view name) { return OpenAs(Mode::Reading, name); }

IOResult TextFile::CreateForWriting(std::string_view name) { return OpenAs(Mode::Writing, name); }

// The mode becomes Closed before DoClose runs, so a failing close, or a failing open after it,
// leaves a closed file at its end. Mode and end mark change only once the medium has opened.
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
  // A file being written counts as at its end; this sends a read of it to NoteUnreadable instead
  // of to the medium.
  atEnd_ = mode != Mode::Reading || empty;
  return {};
}

IOResult TextFile::Close() {
  if (mode_ == Mode::Closed) return IOResult(kIOFileNotOpen);
  mode_ = Mode::Closed;
  atEnd_ = true;
  // The medium is closed even when a failure is kept, so its resources are released; the kept
  // failure, being the earlier one, wins over the close's own.
  const int code = DoClose();
  return IOResult(failure_ != 0 ? failure_ : code);
}

void TextFile::NoteUnreadable() {
  Keep(mode_ == Mode::Closed ? kIOFileNotOpen : kIONotOpenForInput);
}

inline bool TextFile::NextLine(std::size_t capacity, std::string_view& line) {
  // One test covers the normal end, a kept failure and a file not open for reading; only the last
  // of these is noted as a new failure.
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

// The answer of NextLine is not needed: after a failure line still holds the part that was read,
// and at the end it is empty. The check before memcpy keeps a null data pointer away from it.
std::size_t TextFile::ReadLine(char* buffer, std::size_t capacity, bool& atEnd) {
  std::string_view line;
  NextLine(capacity, line);
  if (!line.empty()) std::memcpy(buffer, line.data(), line.size());
  atEnd = atEnd_;
  return line.size();
}

// The last line is still handed over although reading it sets atEnd_, because NextLine looks at
// atEnd_ only before it reads.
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

std::size_t TextFile::ReadText(char* buffer, std::size_t capacity, std::size_t lineCapacity) {
  if (atEnd_) {
    if (mode_ != Mode::Reading) NoteUnreadable();
    return 0;
  }
  std::size_t stored = 0;
  // A failure does not discard the text stored before it: the count is returned and the code is
  // found through Failure.
  if (const int code = DoReadText(buffer, capacity, lineCapacity, stored, atEnd_); code != 0) {
    Keep(code);
    atEnd_ = true;
  }
  return stored;
}

int TextFile::DoReadText(char* buffer, std::size_t capacity, std::size_t lineCapacity,
                         std::size_t& stored, bool& atEnd) {
  stored = 0;
  // Strictly more room than lineCapacity is asked for because of the added LF. With capacity 100
  // and lineCapacity 30, a line is still read at 69 stored, filling the buffer to 100 at most, but
  // not at 70.
  while (!atEnd && capacity - stored > lineCapacity) {
    std::string_view line;
    if (const int code = DoReadLine(lineCapacity, line, atEnd); code != 0) return code;
    if (!line.empty()) std::memcpy(buffer + stored, line.data(), line.size());
    stored += line.size();
    buffer[stored++] = '\n';
  }
  return 0;
}

DiskTextFile::DiskTextFile(Source source, Bytes bytes)
    : source_(source), bytes_(bytes), block_(std::make_unique<char[]>(kBlockSize)) {}

DiskTextFile::~DiskTextFile() {
  // A decoder stops reading the file before the file is closed.
  input_.reset();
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
  // TextFile stays closed when opening fails and will not call DoClose, so everything is released
  // here, the input before the file it reads from.
  const auto fail = [this](int code) {
    input_.reset();
    if (file_ != stdin) std::fclose(file_);
    file_ = nullptr;
    return code;
  };
  // Taken once for each opening: a watch set later does not affect a file already being read.
  watch_ = bytes_ == Bytes::Decoded ? Watch().load() : nullptr;
  if (watch_ != nullptr) {
    struct stat status {};
    const bool sized = fstat(fileno(file_), &status) == 0 && S_ISREG(status.st_mode);
    watch_->Opened(sized ? static_cast<std::int64_t>(status.st_size) : -1);
  }
  auto bytes = std::make_unique<FileBytes>(file_, watch_);
  const InputDecoder& decoder = Decoder();
  if (decoder && bytes_ == Bytes::Decoded) {
    std::string head(kFormProbeSize, '\0');
    std::size_t count = 0;
    bool ended = false;
    // Read fills the whole probe unless the file ends first, so a pipe that delivers in small
    // pieces is still told by its full beginning.
    if (const int code = bytes->Read(head.data(), head.size(), count, ended); code != 0) {
      return fail(code);
    }
    // Cuts off the zeros that a short file left unfilled, so they are not taken for its content.
    head.resize(count);
    const FileForm form = FormOf(head);
    if (form == FileForm::Plain) {
      bytes->GiveFirst(std::move(head), ended);
      input_ = std::move(bytes);
    } else if (!IsReadForm(form)) {
      return fail(DecodingFailureCode(DecodingFault::UnreadForm, form));
    } else {
      // The head is not put back into bytes here: the decoder receives it separately, and bytes
      // goes on right after it.
      input_ = decoder(std::move(head), std::move(bytes), form);
    }
  } else {
    input_ = std::move(bytes);
  }
  // Reading the first block here makes a name that cannot be read (a folder)
  // fail to open instead of failing at the first line.
  if (const int code = FillBlock(); code != 0) return fail(code);
  empty = pos_ >= end_;
  return 0;
}

int DiskTextFile::DoCreateForWriting(const std::string& name) {
  errno = 0;
  file_ = std::fopen(name.c_str(), "wb");
  return file_ == nullptr ? SystemFailure(kIOFileNotOpen) : 0;
}

int DiskTextFile::DoClose() {
  input_.reset();
  watch_ = nullptr;
  errno = 0;
  // fclose writes out what stdio still buffers, so a full disk may show up only here. Standard
  // input is left open.
  const int result = file_ == stdin ? 0 : std::fclose(file_);
  file_ = nullptr;
  pos_ = end_ = 0;
  return result == 0 ? 0 : SystemFailure(kIOWriteFault);
}

int DiskTextFile::FillBlock() {
  // With characters left this does nothing, so callers may ask for a refill without checking
  // first.
  if (pos_ < end_ || textEnded_) return 0;
  if (watch_ != nullptr && watch_->Stopped()) {
    pos_ = end_ = 0;
    crHeld_ = false;
    textEnded_ = true;
    return kIOReadStopped;
  }
  char* const block = block_.get();
  const std::size_t held = crHeld_ ? 1 : 0;
  // The held CR takes the first place and the read fills the 262143 after it, so an LF at the
  // start of the new bytes stands right behind its CR.
  if (crHeld_) block[0] = '\r';
  crHeld_ = false;
  std::size_t count = 0;
  bool ended = false;
  const int code = input_->Read(block + held, kBlockSize - held, count, ended);
  count += held;
  pos_ = end_ = 0;
  if (code != 0) {
    textEnded_ = true;
    return code;
  }
  if (ended) textEnded_ = true;
  // The held CR is searched along with the rest. A Ctrl-Z at position 2 leaves a block of 2
  // characters, and textEnded_ keeps what follows from being read.
  if (const void* stop = std::memchr(block, kCtrlZ, count)) {
    count = static_cast<std::size_t>(static_cast<const char*>(stop) - block);
    textEnded_ = true;
  }
  // A CR that ends the block is held back for the next one, where an LF may
  // follow it: the two characters of a CR LF line end always lie in the same
  // block.
  if (!textEnded_ && count > 0 && block[count - 1] == '\r') {
    // Read fills the block unless the bytes end, so 262143 characters remain here; the block
    // cannot become empty and pass for the end of the text. At the true end a last CR stays, as no
    // LF can follow it.
    --count;
    crHeld_ = true;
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
  // Stops while fewer than 16 characters remain, so no load reaches past end; the plain loop below
  // takes the rest.
  for (; p + 16 <= end; p += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int ends =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf)));
    // Bit i of the mask stands for character i, so the lowest set bit is the first line end: CR at
    // 5 and LF at 6 give 0x60, and countr_zero gives 5.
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

int DiskTextFile::FillBlockKeeping(std::string_view& line) {
  // A refill overwrites the block the line points into. A line already in lineBuffer_ stays as it
  // is; for any other, even an empty one, assign also drops what an earlier line left there.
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
  // Goes to the line end even when capacity cut the line, which skips the rest of it. Reaching
  // end_ before the text is over means that the line may go on in the next block.
  pos_ = stop;
  if (pos_ == end_ && !textEnded_) return GatherLine(capacity, line, atEnd);
  return EndLine(line, atEnd);
}

int DiskTextFile::GatherLine(std::size_t capacity, std::string_view& line, bool& atEnd) {
  while (pos_ == end_ && !textEnded_) {
    if (const int code = FillBlockKeeping(line); code != 0) return code;
    const std::ptrdiff_t stop = LineEnd();
    // The line never exceeds capacity, so the subtraction cannot wrap; once the line is full, 0
    // characters are kept and the loop only looks for the line end.
    const std::size_t kept =
        std::min(static_cast<std::size_t>(stop - pos_), capacity - line.size());
    lineBuffer_.append(block_.get() + pos_, kept);
    // Taken anew after each append, which may have moved the buffer and has changed its length.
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
  // With the block used up, only a refill can tell whether text follows: the next thing may be a
  // Ctrl-Z or the physical end.
  if (pos_ == end_ && !textEnded_) return LookPastBlock(line, atEnd);
  atEnd = pos_ >= end_;
  return 0;
}

int DiskTextFile::LookPastBlock(std::string_view& line, bool& atEnd) {
  const int code = FillBlockKeeping(line);
  atEnd = pos_ >= end_;
  return code;
}

int DiskTextFile::DoReadText(char* buffer, std::size_t capacity, std::size_t, std::size_t& stored,
                             bool& atEnd) {
  stored = 0;
  while (stored < capacity) {
    if (const int code = FillBlock(); code != 0) return code;
    if (pos_ >= end_) break;
    const std::size_t taken = std::min(static_cast<std::size_t>(end_ - pos_), capacity - stored);
    std::memcpy(buffer + stored, block_.get() + pos_, taken);
    stored += taken;
    pos_ += static_cast<std::ptrdiff_t>(taken);
  }
  // When capacity was reached just as the block ran out, this fetches the next one, so that atEnd
  // is right; otherwise it changes nothing.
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
    case kIOReadStopped:
      return "stopped";
    default:
      if (IsDecodingFailure(code)) return DecodingReason(code);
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
  // A short count is a failure. A full one may mean only that stdio has buffered the text, and the
  // close then reports what goes wrong later.
  return written == text.size() ? 0 : SystemFailure(kIOWriteFault);
}

}  // namespace zorvex
