#include "text/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/failing_text_file.h"
#include "text/memory_text_file.h"

namespace zorvex {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReaderLine = 65534;
using Lines = std::vector<std::string>;

// A fresh folder per test, removed afterwards.
class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() / ("zorvex-textfile-" + std::string(info->name()) + "-" +
                                           std::to_string(std::random_device{}()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Put(const std::string& bytes, const std::string& name = "in.txt") {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Every line of the file as the reader sees it, read until the end test
  // says the text is used up.
  static std::vector<std::string> ReadAll(TextFile& file, std::size_t capacity = kReaderLine) {
    std::vector<std::string> lines;
    std::string buffer(capacity, '\0');
    while (!file.AtEnd()) {
      bool atEnd = false;
      const std::size_t n = file.ReadLine(buffer.data(), capacity, atEnd);
      lines.emplace_back(buffer.data(), n);
    }
    return lines;
  }

  // The same through the reading that tells the end with each line.
  static std::vector<std::string> ReadAllTellingTheEnd(TextFile& file, std::size_t capacity) {
    std::vector<std::string> lines;
    std::string buffer(capacity, '\0');
    for (bool atEnd = file.AtEnd(); !atEnd;) {
      const std::size_t n = file.ReadLine(buffer.data(), capacity, atEnd);
      lines.emplace_back(buffer.data(), n);
      EXPECT_EQ(atEnd, file.AtEnd()) << "after line " << lines.size();
    }
    return lines;
  }

  // The same through TakeLines, stopping after every `every`-th line.
  static std::vector<std::string> TakeAll(TextFile& file, std::size_t capacity, int every) {
    struct Taker final : TextFile::LineTaker {
      bool Take(std::string_view line) override {
        lines.emplace_back(line);
        return ++count % every != 0;
      }
      std::vector<std::string> lines;
      int every = 0;
      int count = 0;
    } taker;
    taker.every = every;
    while (!file.TakeLines(capacity, taker)) {
    }
    return taker.lines;
  }

  // The text as ReadText gives it, `piece` characters a call, split by the
  // line rules and cut to `capacity`.
  static std::vector<std::string> TextLines(TextFile& file, std::size_t capacity,
                                            std::size_t piece);

  // The lines of the bytes in a file on disk, read line by line; reading
  // them with the end told, taking them and reading the text give the same
  // lines.
  std::vector<std::string> LinesOf(const std::string& bytes, std::size_t capacity = kReaderLine) {
    const std::string path = Put(bytes);
    DiskTextFile file;
    EXPECT_EQ(file.OpenForReading(path).Code(), 0);
    const std::vector<std::string> lines = ReadAll(file, capacity);
    EXPECT_EQ(file.Failure().Code(), 0);
    DiskTextFile told;
    EXPECT_TRUE(told.OpenForReading(path).Ok());
    EXPECT_EQ(ReadAllTellingTheEnd(told, capacity), lines) << "read with the end told";
    for (const int every : {1, 7}) {
      DiskTextFile taken;
      EXPECT_TRUE(taken.OpenForReading(path).Ok());
      EXPECT_EQ(TakeAll(taken, capacity, every), lines) << "taken, stopping every " << every;
    }
    // A file in memory splits the text by the same rules.
    MemoryTextFile memory(bytes);
    EXPECT_TRUE(memory.OpenForReading("").Ok());
    EXPECT_EQ(ReadAllTellingTheEnd(memory, capacity), lines) << "read from memory";
    EXPECT_TRUE(memory.OpenForReading("").Ok());
    EXPECT_EQ(TakeAll(memory, capacity, 7), lines) << "taken from memory";
    for (const std::size_t piece : {std::size_t{1}, std::size_t{4093}, std::size_t{1} << 20}) {
      DiskTextFile text;
      EXPECT_TRUE(text.OpenForReading(path).Ok());
      EXPECT_EQ(TextLines(text, capacity, piece), lines) << "read as text, " << piece;
      MemoryTextFile inMemory(bytes);
      EXPECT_TRUE(inMemory.OpenForReading("").Ok());
      EXPECT_EQ(TextLines(inMemory, capacity, piece), lines) << "from memory, " << piece;
    }
    return lines;
  }

  fs::path folder_;
};

TEST_F(TextFileTest, LineEndsAndCtrlZ) {
  struct Case {
    const char* what;
    std::string bytes;
    Lines lines;
  };
  const Case cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"CR alone", "a\rb", {"a", "b"}},
      {"LF alone", "a\nb\n", {"a", "b"}},
      {"CR CR LF is an empty line", "a\r\r\nb", {"a", "", "b"}},
      {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
      {"CR LF LF", "a\r\n\nb", {"a", "", "b"}},
      {"final empty line", "a\r\n\r\n", {"a", ""}},
      {"no final line end", "a\r\nlast", {"a", "last"}},
      {"empty file", "", {}},
      {"Ctrl-Z first",
       "\x1A"
       "a\r\n",
       {}},
      {"Ctrl-Z ends the text", "a\x1A\r\nb\r\n", {"a"}},
      {"Ctrl-Z after a line end",
       "a\r\n\x1A"
       "b",
       {"a"}},
      {"blanks and tabs are characters", " \t \r\n", {" \t "}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LinesOf(c.bytes), c.lines) << c.what;
  }
}

TEST_F(TextFileTest, LongLineKeepsItsStartAndSkipsTheRest) {
  EXPECT_EQ(LinesOf("abcdefgh\r\nxy\nabc\r", 3), (Lines{"abc", "xy", "abc"}));
  const std::string longLine(kReaderLine + 100, 'w');
  EXPECT_EQ(LinesOf(longLine + "\r\nnext"), (Lines{longLine.substr(0, kReaderLine), "next"}));
}

// The file is read in blocks: a line end, a CR LF pair or a Ctrl-Z may fall on
// either side of any block boundary.
TEST_F(TextFileTest, LineEndsOnBlockBoundaries) {
  for (std::size_t boundary = std::size_t{1} << 12; boundary <= (std::size_t{1} << 20);
       boundary <<= 1) {
    for (std::size_t shift = 0; shift < 3; ++shift) {
      const std::string first(boundary - shift, 'x');
      const std::string cut = first.substr(0, kReaderLine);
      EXPECT_EQ(LinesOf(first + "\r\nnext\r\n"), (Lines{cut, "next"})) << boundary << "-" << shift;
      EXPECT_EQ(LinesOf(first + "\x1A\r\nnext"), (Lines{cut})) << boundary << "-" << shift;
      EXPECT_EQ(LinesOf(first + "\r"), (Lines{cut})) << boundary << "-" << shift;
      EXPECT_EQ(LinesOf(first + "\r\r\nnext"), (Lines{cut, "", "next"}))
          << boundary << "-" << shift;
    }
  }
}

// Splits the text by the line rules one character at a time.
Lines ReferenceLines(const std::string& bytes) {
  const std::string text = bytes.substr(0, bytes.find('\x1A'));
  Lines lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line.push_back(c);
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> TextFileTest::TextLines(TextFile& file, std::size_t capacity,
                                                 std::size_t piece) {
  std::string text;
  std::string buffer(piece, '\0');
  for (std::size_t n = 0; (n = file.ReadText(buffer.data(), piece, kReaderLine)) > 0;) {
    text.append(buffer, 0, n);
  }
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(file.Failure().Code(), 0);
  Lines lines = ReferenceLines(text);
  for (std::string& line : lines) line.resize(std::min(line.size(), capacity));
  return lines;
}

// A medium that holds lines, not characters: its text is read line by line.
class LinesMedium final : public TextFile {
 public:
  explicit LinesMedium(Lines lines) : lines_(std::move(lines)) {}

 protected:
  int DoOpenForReading(const std::string&, bool& empty) override {
    next_ = 0;
    empty = lines_.empty();
    return 0;
  }
  int DoCreateForWriting(const std::string&) override { return kIONotOpenForOutput; }
  int DoClose() override { return 0; }
  int DoReadLine(std::size_t capacity, std::string_view& line, bool& atEnd) override {
    line = std::string_view(lines_[next_++]).substr(0, capacity);
    atEnd = next_ >= lines_.size();
    return 0;
  }
  int DoWrite(std::string_view) override { return kIONotOpenForOutput; }

 private:
  Lines lines_;
  std::size_t next_ = 0;
};

// Its text is its lines, each cut to the reader's line and ended by an LF, as
// many as fit a call whole.
TEST_F(TextFileTest, TheTextOfAMediumThatHoldsLines) {
  const std::string longLine(kReaderLine + 10, 'w');
  const Lines lines = {"a", "", "b b", longLine, "c", ""};
  for (const std::size_t piece : {kReaderLine + 1, kReaderLine + 5, std::size_t{1} << 20}) {
    LinesMedium file(lines);
    EXPECT_TRUE(file.OpenForReading("").Ok());
    EXPECT_EQ(TextLines(file, kReaderLine, piece),
              (Lines{"a", "", "b b", longLine.substr(0, kReaderLine), "c", ""}))
        << piece;
  }
}

TEST_F(TextFileTest, AgreesWithACharacterByCharacterSplit) {
  std::mt19937 random(20240611);
  const char alphabet[] = {'a', 'b', ' ', '\r', '\n', '\r', '\n'};
  std::string bytes;
  while (bytes.size() < 700'000) {
    const std::size_t run = random() % 200;
    for (std::size_t i = 0; i < run; ++i) bytes.push_back(alphabet[random() % 3]);
    bytes.push_back(alphabet[3 + random() % 4]);
  }
  EXPECT_EQ(LinesOf(bytes), ReferenceLines(bytes));
  bytes[650'000] = '\x1A';
  EXPECT_EQ(LinesOf(bytes), ReferenceLines(bytes));
}

TEST_F(TextFileTest, WritesCrLfAndReplacesAnExistingFile) {
  const std::string path = Put("an older and longer content\r\n");
  DiskTextFile file;
  ASSERT_TRUE(file.CreateForWriting(path).Ok());
  EXPECT_TRUE(file.Write("one").Ok());
  EXPECT_TRUE(file.WriteLineEnd().Ok());
  EXPECT_TRUE(file.Write("").Ok());
  EXPECT_TRUE(file.Write("two").Ok());
  EXPECT_EQ(file.Close().Code(), 0);
  EXPECT_EQ(Slurp(path), "one\r\ntwo");
}

TEST_F(TextFileTest, LongNamesAreKeptWhole) {
  // Two names that agree in their first 150 characters.
  const std::string stem = (folder_ / std::string(150, 'n')).string();
  for (const std::string suffix : {"1.pgn", "2.pgn"}) {
    DiskTextFile file;
    ASSERT_EQ(file.CreateForWriting(stem + suffix).Code(), 0);
    ASSERT_EQ(file.Write(suffix).Code(), 0);
    ASSERT_EQ(file.Close().Code(), 0);
  }
  DiskTextFile file;
  EXPECT_EQ(file.OpenForReading(stem + "2.pgn").Code(), 0);
  EXPECT_EQ(ReadAll(file), (Lines{"2.pgn"}));
}

TEST_F(TextFileTest, FailuresOfTheSystemGiveItsErrorNumber) {
  DiskTextFile file;
  EXPECT_EQ(file.OpenForReading((folder_ / "missing.pgn").string()).Code(), ENOENT);
  EXPECT_EQ(file.OpenMode(), TextFile::Mode::Closed);
  EXPECT_NE(file.OpenForReading(folder_.string()).Code(), 0);  // a folder cannot be read
  EXPECT_EQ(file.OpenMode(), TextFile::Mode::Closed);
  EXPECT_EQ(file.CreateForWriting((folder_ / "no-such-folder" / "out.pgn").string()).Code(),
            ENOENT);
}

// Misuse fails with its code and leaves the file as it was; a read, which has
// no result of its own, leaves its code with the file.
TEST_F(TextFileTest, MisuseGivesItsCodeAndChangesNothing) {
  DiskTextFile file;
  ASSERT_TRUE(file.OpenForReading(Put("first\r\nsecond\r\n")).Ok());
  EXPECT_EQ(file.Write("x").Code(), kIONotOpenForOutput);  // open for reading
  EXPECT_EQ(file.WriteLineEnd().Code(), kIONotOpenForOutput);
  EXPECT_EQ(file.OpenMode(), TextFile::Mode::Reading);
  EXPECT_EQ(file.Failure().Code(), 0);
  EXPECT_EQ(ReadAll(file), (Lines{"first", "second"}));
  EXPECT_EQ(file.Close().Code(), 0);
  EXPECT_EQ(file.Close().Code(), kIOFileNotOpen);
  char buffer[16];
  bool atEnd = false;
  EXPECT_EQ(file.ReadLine(buffer, sizeof buffer, atEnd), 0u);
  EXPECT_TRUE(atEnd);
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(file.Failure().Code(), kIOFileNotOpen);
  EXPECT_EQ(file.Write("x").Code(), kIOFileNotOpen);

  ASSERT_TRUE(file.CreateForWriting((folder_ / "out.txt").string()).Ok());
  EXPECT_EQ(file.Failure().Code(), 0);
  EXPECT_EQ(file.ReadLine(buffer, sizeof buffer, atEnd), 0u);
  EXPECT_EQ(file.Failure().Code(), kIONotOpenForInput);
}

// After a failed write, later writes do nothing and give the first code, and
// so does the close; the failure is the file's own.
TEST_F(TextFileTest, FailingFileKeepsTheBytesBeforeItsLimitAndTheFirstCode) {
  testing::FailingTextFile file(6, 28);
  ASSERT_TRUE(file.CreateForWriting("marked.pgn").Ok());
  EXPECT_TRUE(file.Write("abc").Ok());
  EXPECT_TRUE(file.WriteLineEnd().Ok());
  EXPECT_EQ(file.Write("def").Code(), 28);
  EXPECT_EQ(file.Write("ghi").Code(), 28);
  EXPECT_EQ(file.WriteLineEnd().Code(), 28);
  EXPECT_EQ(file.Written(), "abc\r\nd");
  EXPECT_EQ(file.Closes(), 0);
  EXPECT_EQ(file.Failure().Code(), 28);

  testing::FailingTextFile other(100);
  ASSERT_TRUE(other.CreateForWriting("other.pgn").Ok());
  EXPECT_TRUE(other.Write("def").Ok());
  EXPECT_EQ(other.Written(), "def");

  EXPECT_EQ(file.Close().Code(), 28);
  EXPECT_EQ(file.Name(), "marked.pgn");
  ASSERT_TRUE(file.CreateForWriting("again.pgn").Ok());
  EXPECT_EQ(file.Failure().Code(), 0);
  EXPECT_TRUE(file.Write("ab").Ok());
  EXPECT_EQ(file.Written(), "ab");
}

}  // namespace
}  // namespace zorvex
