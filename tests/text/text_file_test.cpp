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
#include "text/io_result.h"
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
    TakeIOResult();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() / ("zorvex-textfile-" + std::string(info->name()) + "-" +
                                           std::to_string(std::random_device{}()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    TakeIOResult();
    fs::remove_all(folder_);
  }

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
      const std::size_t n = file.ReadLine(buffer.data(), capacity);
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
    file.OpenForReading(path);
    EXPECT_EQ(TakeIOResult(), 0);
    const std::vector<std::string> lines = ReadAll(file, capacity);
    DiskTextFile told;
    told.OpenForReading(path);
    EXPECT_EQ(ReadAllTellingTheEnd(told, capacity), lines) << "read with the end told";
    for (const int every : {1, 7}) {
      DiskTextFile taken;
      taken.OpenForReading(path);
      EXPECT_EQ(TakeAll(taken, capacity, every), lines) << "taken, stopping every " << every;
    }
    for (const std::size_t piece : {std::size_t{1}, std::size_t{4093}, std::size_t{1} << 20}) {
      DiskTextFile text;
      text.OpenForReading(path);
      EXPECT_EQ(TextLines(text, capacity, piece), lines) << "read as text, " << piece;
      MemoryTextFile memory(bytes);
      memory.OpenForReading("");
      EXPECT_EQ(TextLines(memory, capacity, piece), lines) << "from memory, " << piece;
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
  EXPECT_EQ(TakeIOResult(), 0);
  Lines lines = ReferenceLines(text);
  for (std::string& line : lines) line.resize(std::min(line.size(), capacity));
  return lines;
}

// A medium that holds lines, not characters: its text is read line by line.
class LinesMedium final : public TextFile {
 public:
  explicit LinesMedium(Lines lines) : lines_(std::move(lines)) {}

 protected:
  int DoOpenForReading(const std::string&) override { return 0; }
  int DoCreateForWriting(const std::string&) override { return kIONotOpenForOutput; }
  int DoClose() override { return 0; }
  int DoReadLine(char* buffer, std::size_t capacity, std::size_t& stored) override {
    const std::string& line = lines_[next_++];
    stored = line.copy(buffer, capacity);
    return 0;
  }
  int DoAtEnd(bool& atEnd) override {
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
    file.OpenForReading("");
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
  file.CreateForWriting(path);
  file.Write("one");
  file.WriteLineEnd();
  file.Write("");
  file.Write("two");
  file.Close();
  EXPECT_EQ(TakeIOResult(), 0);
  EXPECT_EQ(Slurp(path), "one\r\ntwo");
}

TEST_F(TextFileTest, LongNamesAreKeptWhole) {
  // Two names that agree in their first 150 characters.
  const std::string stem = (folder_ / std::string(150, 'n')).string();
  for (const std::string suffix : {"1.pgn", "2.pgn"}) {
    DiskTextFile file;
    file.CreateForWriting(stem + suffix);
    file.Write(suffix);
    file.Close();
  }
  ASSERT_EQ(TakeIOResult(), 0);
  DiskTextFile file;
  file.OpenForReading(stem + "2.pgn");
  EXPECT_EQ(TakeIOResult(), 0);
  EXPECT_EQ(ReadAll(file), (Lines{"2.pgn"}));
}

TEST_F(TextFileTest, FailuresOfTheSystemRecordItsErrorNumber) {
  DiskTextFile file;
  file.OpenForReading((folder_ / "missing.pgn").string());
  EXPECT_EQ(TakeIOResult(), ENOENT);
  EXPECT_EQ(file.OpenMode(), TextFile::Mode::Closed);
  file.OpenForReading(folder_.string());  // a folder cannot be read
  EXPECT_NE(TakeIOResult(), 0);
  EXPECT_EQ(file.OpenMode(), TextFile::Mode::Closed);
  file.CreateForWriting((folder_ / "no-such-folder" / "out.pgn").string());
  EXPECT_EQ(TakeIOResult(), ENOENT);
}

TEST_F(TextFileTest, NothingHappensWhileAFailureIsPendingAndTheFirstCodeIsKept) {
  DiskTextFile file;
  file.OpenForReading(Put("first\r\nsecond\r\n"));
  file.Write("x");  // open for reading: the first failure
  file.Close();
  file.WriteLineEnd();
  char buffer[16];
  EXPECT_EQ(file.ReadLine(buffer, sizeof buffer), 0u);
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(file.OpenMode(), TextFile::Mode::Reading);
  EXPECT_EQ(TakeIOResult(), kIONotOpenForOutput);
  EXPECT_EQ(TakeIOResult(), 0);
  EXPECT_EQ(ReadAll(file), (Lines{"first", "second"}));
  file.Close();
  EXPECT_EQ(TakeIOResult(), 0);
  file.Close();
  EXPECT_EQ(TakeIOResult(), kIOFileNotOpen);
  EXPECT_EQ(file.ReadLine(buffer, sizeof buffer), 0u);
  EXPECT_EQ(TakeIOResult(), kIOFileNotOpen);
}

TEST_F(TextFileTest, FailingFileKeepsTheBytesBeforeItsLimit) {
  testing::FailingTextFile file(6, 28);
  file.CreateForWriting("marked.pgn");
  file.Write("abc");
  file.WriteLineEnd();
  EXPECT_EQ(TakeIOResult(), 0);
  file.Write("def");
  file.Write("ghi");
  file.Close();
  EXPECT_EQ(file.Written(), "abc\r\nd");
  EXPECT_EQ(file.Closes(), 0);
  EXPECT_EQ(TakeIOResult(), 28);
  EXPECT_EQ(file.Name(), "marked.pgn");
}

}  // namespace
}  // namespace zorvex
