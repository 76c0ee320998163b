#pragma once
// Text files as the game reader and the saving of marked games use them: open
// a named file for reading, create one for writing, read one line at a time,
// write texts and CR LF line ends.
//
// Every operation that can fail returns its result, which the caller must
// look at. Reading answers lines and "at the end" instead: a read that fails
// ends the text, and the file keeps its code (Failure). A failed write is
// kept too: later writes do nothing, and they and the close give its code.
//
// Lines end at a CR, at CR LF (the LF belongs to the line end) or at a lone LF.
// A Ctrl-Z (0x1A) ends the text: nothing after it is ever read.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zorvex {

// Failure codes for misuse of a file; failures of the system's file
// operations give the system's own error number. The codes are only shown.
inline constexpr int kIOReadFault = 100;
inline constexpr int kIOWriteFault = 101;
inline constexpr int kIOFileNotOpen = 103;
inline constexpr int kIONotOpenForInput = 104;
inline constexpr int kIONotOpenForOutput = 105;
// The reading was stopped by the program (its user cancelled it).
inline constexpr int kIOReadStopped = 106;

inline constexpr char kCtrlZ = '\x1A';

// The forms a game file may come in, told by its first bytes. The first five
// after Plain are read; the others are only named, to say why a file is not.
enum class FileForm { Plain, Gzip, Bzip2, Xz, Zstd, Zip, SevenZip, Rar, Lz4, Lzip, Compress, Tar };

// How many first bytes FormOf looks at, at most.
inline constexpr std::size_t kFormProbeSize = 512;

// The form of a file that begins with these bytes (all of it, when it is
// shorter than kFormProbeSize).
FileForm FormOf(std::string_view firstBytes);
// "gzip", "zip", "7-Zip", ...
std::string_view FormName(FileForm form);
bool IsReadForm(FileForm form);

// What went wrong while the text of a compressed file was being recovered.
enum class DecodingFault {
  Truncated,     // the compressed data ends early
  Corrupt,       // the compressed data is damaged
  Encrypted,     // a member of the archive needs a password
  NoGameMember,  // the archive holds no .pgn member
  CompressedTwice,
  UnreadForm,  // a form that is recognised but not read
};

// The failure code of a decoding fault of a form: a code of the file layer,
// kept and given like any other, that IOFailureReason puts in words.
int DecodingFailureCode(DecodingFault fault, FileForm form);
// Whether the code is one of DecodingFailureCode's.
bool IsDecodingFailure(int code);
// The message for a game file that could not be opened or not be read to
// its end with such a code: "Cannot read all of NAME: truncated zstd data",
// "NAME holds no .pgn file". `atOpen` when nothing of its text was read.
std::string DecodingFailureMessage(int code, std::string_view name, bool atOpen);

// The result of a file operation: 0 when it succeeded, otherwise the code of
// its failure.
class [[nodiscard]] IOResult {
 public:
  constexpr IOResult() = default;
  constexpr explicit IOResult(int code) : code_(code) {}

  constexpr bool Ok() const { return code_ == 0; }
  constexpr int Code() const { return code_; }

 private:
  int code_ = 0;
};

// What went wrong, for a code of the file layer: the system's own words for
// its error numbers ("No space left on device").
std::string IOFailureReason(int code);

// The bytes of a file being read, from its first on.
class ByteSource {
 public:
  ByteSource() = default;
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;
  virtual ~ByteSource() = default;

  // Fills the buffer with the next bytes: all `size` of them unless the
  // bytes end first, which `ended` then tells. Stores how many in count.
  // Returns 0 or a failure code; a failure ends the bytes, what was read
  // before it is in the buffer.
  virtual int Read(char* buffer, std::size_t size, std::size_t& count, bool& ended) = 0;
};

// Turns the bytes of a file of a read form other than Plain into its text.
// `head` holds the file's first bytes, which `raw` has already given and
// the decoder reads before raw's.
using InputDecoder = std::function<std::unique_ptr<ByteSource>(
    std::string head, std::unique_ptr<ByteSource> raw, FileForm form)>;

// Makes DiskTextFile read game files through the decoder: every file opened
// for reading is told by its first bytes, and one that is not plain is read
// as its decoder gives it. Without a decoder, and for plain files, the bytes
// are the text. A program sets it once, before its first file is opened.
void SetInputDecoder(InputDecoder decoder);

// Follows the reading of game files, for a view of its progress and a way
// to stop it. Called from whichever thread reads (a decoder's own too).
class InputWatch {
 public:
  // A game file was opened for reading: `size` bytes long, or -1 when that
  // is not known (a pipe).
  virtual void Opened(std::int64_t size) = 0;
  // `count` more of its bytes were read: as stored, compressed for a
  // compressed file.
  virtual void Read(std::size_t count) = 0;
  // Whether the reading is to stop: the next block of its text then fails
  // with kIOReadStopped, and the text ends there.
  virtual bool Stopped() = 0;

 protected:
  ~InputWatch() = default;
};

// The watch of every game file opened for reading (through the input
// decoder's path) from now on; null for none. It must outlive those files.
void SetInputWatch(InputWatch* watch);

class TextFile {
 public:
  enum class Mode { Closed, Reading, Writing };

  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  virtual ~TextFile() = default;

  // Opens the named file for reading. A file that is open is closed first; a
  // failure of that close is the result, and the file stays closed. The name
  // is used whole, whatever its length.
  IOResult OpenForReading(std::string_view name);
  // Creates the named file for writing, replacing a file of that name.
  IOResult CreateForWriting(std::string_view name);
  // Closes the file. The result is the failure the file keeps (a read or a
  // write that failed), else that of the close.
  IOResult Close();

  // Reads the next line and stores at most `capacity` of its characters in
  // buffer (no terminating zero); the rest of a longer line is skipped up to
  // its line end, which is consumed. Returns the number stored (0 for an empty
  // line and at the end), and in atEnd whether no character is left before
  // the first Ctrl-Z or the physical end. A read that fails stores what it
  // read of the line, and the text ends there.
  std::size_t ReadLine(char* buffer, std::size_t capacity, bool& atEnd);
  // True when no character is left to read: at the end of the text, after a
  // failure, and when the file is not open for reading.
  bool AtEnd() const { return atEnd_; }

  // Receives lines one after another.
  class LineTaker {
   public:
    // The next line, valid during the call only; false to take no more.
    virtual bool Take(std::string_view line) = 0;

   protected:
    ~LineTaker() = default;
  };
  // Reads lines as ReadLine reads them (at most `capacity` characters of
  // each) and hands each to the taker, until it takes no more or the text
  // ends: a quicker way through many lines. A line whose reading failed is
  // not handed over. Returns AtEnd() after the last line taken.
  bool TakeLines(std::size_t capacity, LineTaker& taker);
  // Reads on as ReadLine would and stores the characters of the text as they
  // stand in the file, line ends as they are, in buffer: `capacity` of them,
  // fewer only where the text ends. A medium that holds lines gives whole
  // lines instead, each cut to `lineCapacity` characters and ended by an LF,
  // as many as fit (capacity leaves room for one at least). Either way the
  // text read as lines gives the lines ReadLine gives. Returns the number
  // stored: 0 at the end.
  std::size_t ReadText(char* buffer, std::size_t capacity, std::size_t lineCapacity);

  // The first failure of a read or a write since the file was opened or
  // created; 0 while none failed. Reading when the file is not open for it
  // counts as a failed read.
  IOResult Failure() const { return IOResult(failure_); }

  // After a failed write this does nothing and gives that write's code.
  IOResult Write(std::string_view text);
  // Ends the line with CR LF.
  IOResult WriteLineEnd();

  Mode OpenMode() const { return mode_; }

 protected:
  // The operations of the medium. Each returns 0 or a failure code.
  //
  // Opening tells in `empty` whether no character is there to read.
  virtual int DoOpenForReading(const std::string& name, bool& empty) = 0;
  virtual int DoCreateForWriting(const std::string& name) = 0;
  virtual int DoClose() = 0;
  // Reads the next line; only called while reading, with characters left
  // and no failure. Gives its first `capacity` characters in `line`, valid
  // until the next read or close, and tells in atEnd whether no character is
  // left after it. On a failure line holds what was read of the line.
  virtual int DoReadLine(std::size_t capacity, std::string_view& line, bool& atEnd) = 0;
  // Only called while writing, with no failure kept.
  virtual int DoWrite(std::string_view text) = 0;
  // ReadText for the medium; by default line by line through DoReadLine.
  // Only called while reading, with characters left and no failure; tells
  // in atEnd whether no character is left after what it stored.
  virtual int DoReadText(char* buffer, std::size_t capacity, std::size_t lineCapacity,
                         std::size_t& stored, bool& atEnd);

 private:
  IOResult OpenAs(Mode mode, std::string_view name);
  // The next line for ReadLine and TakeLines; false, with nothing read, at
  // the end, and when the read failed, with what it read in line.
  bool NextLine(std::size_t capacity, std::string_view& line);
  // A read asked of a file that is not open for reading.
  void NoteUnreadable();
  void Keep(int code) {
    if (failure_ == 0) failure_ = code;
  }

  Mode mode_ = Mode::Closed;
  // The first failure since the file was opened or created, or 0.
  int failure_ = 0;
  // Set whenever no line can be read: always unless reading with characters
  // left and no failure.
  bool atEnd_ = true;
};

// A text file on disk, read in large blocks. One made for the standard input
// reads the process's standard input (a pipe, a terminal or a file) whatever
// name it is opened under, and never closes it.
class DiskTextFile final : public TextFile {
 public:
  enum class Source { Named, StandardInput };

  // Whether a file opened for reading goes through the input decoder; a
  // file opened only to see whether it is there reads its bytes as they are.
  enum class Bytes { Decoded, AsStored };

  explicit DiskTextFile(Source source = Source::Named, Bytes bytes = Bytes::Decoded);
  ~DiskTextFile() override;

 protected:
  int DoOpenForReading(const std::string& name, bool& empty) override;
  int DoCreateForWriting(const std::string& name) override;
  int DoClose() override;
  // A line that lies whole in the block is given where it stands there.
  int DoReadLine(std::size_t capacity, std::string_view& line, bool& atEnd) override;
  int DoWrite(std::string_view text) override;
  // Copies the text from the block as it stands there.
  int DoReadText(char* buffer, std::size_t capacity, std::size_t lineCapacity, std::size_t& stored,
                 bool& atEnd) override;

 private:
  // Reads the next block once the current one is used up. Returns 0 or a
  // failure code; afterwards no character is left only at the end of the text.
  int FillBlock();
  // FillBlock for a line that is being read: what the line holds of the
  // block is moved into lineBuffer_ first.
  int FillBlockKeeping(std::string_view& line);
  // Position of the next CR or LF at or after pos_ in the block, or end_.
  std::ptrdiff_t LineEnd() const;
  // The rest of a line that goes on past the block, from the blocks it runs
  // through.
  [[gnu::noinline]] int GatherLine(std::size_t capacity, std::string_view& line, bool& atEnd);
  // Moves past the line end at pos_ and tells whether anything follows.
  int EndLine(std::string_view& line, bool& atEnd);
  // Whether anything follows the block, the line kept.
  [[gnu::noinline]] int LookPastBlock(std::string_view& line, bool& atEnd);

  const Source source_;
  const Bytes bytes_;
  std::FILE* file_ = nullptr;
  // The watch of this reading, or null.
  InputWatch* watch_ = nullptr;
  // Where the blocks come from while reading: the file's own bytes, or
  // its decoder reading them.
  std::unique_ptr<ByteSource> input_;
  std::unique_ptr<char[]> block_;
  std::ptrdiff_t pos_ = 0;
  std::ptrdiff_t end_ = 0;
  // Set once the disk has nothing more to give: physical end or Ctrl-Z seen.
  bool textEnded_ = false;
  // The block's last character, a CR, starts the next block (FillBlock).
  bool crHeld_ = false;
  // A line that does not lie whole in the block, gathered from the blocks.
  std::string lineBuffer_;
};

// The first CR or LF in [begin, end), or end.
const char* FindLineEnd(const char* begin, const char* end);

// Makes the text file a writer goes through; an empty maker stands for a
// DiskTextFile. Tests bring files that fail.
using TextFileMaker = std::function<std::unique_ptr<TextFile>()>;

// The name under which a command line reads its standard input.
inline constexpr std::string_view kStandardInputName = "-";

// The file to read a game file named on a command line from: the standard
// input for "-", the named file otherwise.
std::unique_ptr<DiskTextFile> InputFileNamed(std::string_view name);

}  // namespace zorvex
