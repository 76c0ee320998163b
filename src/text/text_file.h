#pragma once
// Text files as the game reader and the saving of marked games use them: open
// a named file for reading, create one for writing, read one line at a time,
// write texts and CR LF line ends.
//
// Every operation does nothing while a failure of an earlier file operation is
// recorded and not yet read (io_result.h); a failing operation records its
// code there instead of stopping the program. Reading answers "no line" and
// "at the end" in that state, so a reading loop always ends.
//
// Lines end at a CR, at CR LF (the LF belongs to the line end) or at a lone LF.
// A Ctrl-Z (0x1A) ends the text: nothing after it is ever read.

#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zorvex {

// Failure codes for misuse of a file; failures of the system's file
// operations record the system's own error number. The codes are only shown.
inline constexpr int kIOReadFault = 100;
inline constexpr int kIOWriteFault = 101;
inline constexpr int kIOFileNotOpen = 103;
inline constexpr int kIONotOpenForInput = 104;
inline constexpr int kIONotOpenForOutput = 105;

inline constexpr char kCtrlZ = '\x1A';

// What went wrong, for a code the file layer recorded: the system's own
// words for its error numbers ("No space left on device").
std::string IOFailureReason(int code);

class TextFile {
 public:
  enum class Mode { Closed, Reading, Writing };

  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  virtual ~TextFile() = default;

  // Opens the named file for reading. A file that is open is closed first. The
  // name is used whole, whatever its length.
  void OpenForReading(std::string_view name);
  // Creates the named file for writing, replacing a file of that name.
  void CreateForWriting(std::string_view name);
  void Close();

  // Reads the next line and stores at most `capacity` of its characters in
  // buffer (no terminating zero); the rest of a longer line is skipped up to
  // its line end, which is consumed. Returns the number stored (0 for an empty
  // line and at the end).
  std::size_t ReadLine(char* buffer, std::size_t capacity);
  // True when no character is left before the first Ctrl-Z or the physical end.
  bool AtEnd();
  // ReadLine, then AtEnd's answer in atEnd, in one call.
  std::size_t ReadLine(char* buffer, std::size_t capacity, bool& atEnd);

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
  // ends: a quicker way through many lines. Returns AtEnd() after the last
  // line taken.
  bool TakeLines(std::size_t capacity, LineTaker& taker);
  // Reads on as ReadLine would and stores the characters of the text as they
  // stand in the file, line ends as they are, in buffer: `capacity` of them,
  // fewer only where the text ends. A medium that holds lines gives whole
  // lines instead, each cut to `lineCapacity` characters and ended by an LF,
  // as many as fit (capacity leaves room for one at least). Either way the
  // text read as lines gives the lines ReadLine gives. Returns the number
  // stored: 0 at the end.
  std::size_t ReadText(char* buffer, std::size_t capacity, std::size_t lineCapacity);

  void Write(std::string_view text);
  // Ends the line with CR LF.
  void WriteLineEnd();

  Mode OpenMode() const { return mode_; }

 protected:
  // The operations of the medium. Each returns 0 or a failure code; they are
  // only called while no failure is pending and in the right mode.
  virtual int DoOpenForReading(const std::string& name) = 0;
  virtual int DoCreateForWriting(const std::string& name) = 0;
  virtual int DoClose() = 0;
  virtual int DoReadLine(char* buffer, std::size_t capacity, std::size_t& stored) = 0;
  virtual int DoAtEnd(bool& atEnd) = 0;
  // DoReadLine, then DoAtEnd unless it failed; the medium may do both at once.
  virtual int DoReadLineToEnd(char* buffer, std::size_t capacity, std::size_t& stored, bool& atEnd);
  virtual int DoWrite(std::string_view text) = 0;
  // TakeLines for the medium, `ended` set as its answer; by default line by
  // line through DoReadLine and DoAtEnd.
  virtual int DoTakeLines(std::size_t capacity, LineTaker& taker, bool& ended);
  // ReadText for the medium; by default line by line through DoReadLine and
  // DoAtEnd.
  virtual int DoReadText(char* buffer, std::size_t capacity, std::size_t lineCapacity,
                         std::size_t& stored);

 private:
  void OpenAs(Mode mode, std::string_view name);
  // False (with the failure recorded) when the file is not in `wanted` mode.
  bool Ready(Mode wanted);

  Mode mode_ = Mode::Closed;
};

// A text file on disk, read in large blocks. One made for the standard input
// reads the process's standard input (a pipe, a terminal or a file) whatever
// name it is opened under, and never closes it.
class DiskTextFile final : public TextFile {
 public:
  enum class Source { Named, StandardInput };

  explicit DiskTextFile(Source source = Source::Named);
  ~DiskTextFile() override;

 protected:
  int DoOpenForReading(const std::string& name) override;
  int DoCreateForWriting(const std::string& name) override;
  int DoClose() override;
  int DoReadLine(char* buffer, std::size_t capacity, std::size_t& stored) override;
  int DoAtEnd(bool& atEnd) override;
  int DoReadLineToEnd(char* buffer, std::size_t capacity, std::size_t& stored,
                      bool& atEnd) override;
  int DoWrite(std::string_view text) override;
  // Hands over the lines that lie whole in the block as they stand there.
  int DoTakeLines(std::size_t capacity, LineTaker& taker, bool& ended) override;
  // Copies the text from the block as it stands there.
  int DoReadText(char* buffer, std::size_t capacity, std::size_t lineCapacity,
                 std::size_t& stored) override;

 private:
  // Reads the next block once the current one is used up. Returns 0 or a
  // failure code; afterwards no character is left only at the end of the text.
  int FillBlock();
  // Position of the next CR or LF at or after pos_ in the block, or end_.
  std::ptrdiff_t LineEnd() const;
  // When the line at pos_ lies whole in the block, its line end included,
  // moves past it and gives its first `capacity` characters where they stand;
  // false, and nothing moved, when it goes on past the block.
  bool TakeWholeLine(std::size_t capacity, std::string_view& line);

  const Source source_;
  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> block_;
  std::ptrdiff_t pos_ = 0;
  std::ptrdiff_t end_ = 0;
  // Set once the disk has nothing more to give: physical end or Ctrl-Z seen.
  bool textEnded_ = false;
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
