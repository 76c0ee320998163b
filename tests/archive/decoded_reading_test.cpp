// Game files read through the decoder: the same lines as the plain file for
// every form, and each kind of damage told by its own failure.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/input_decoder.h"
#include "compressed_files.h"
#include "support/scratch_folder.h"
#include "text/text_file.h"

namespace zorvex::archive::testing {
namespace {

using zorvex::testing::ScratchFolder;

// What ReadAll met. After a failed open the lines are empty and failure is still 0, so opened has
// to be looked at first.
struct Reading {
  IOResult opened;
  std::vector<std::string> lines;
  int failure = 0;
};

// Every line of the file, at most `capacity` characters of each, as the
// game reader reads them.
Reading ReadAll(const std::string& name, std::size_t capacity = 100) {
  Reading reading;
  DiskTextFile file;
  reading.opened = file.OpenForReading(name);
  if (!reading.opened.Ok()) return reading;
  std::vector<char> buffer(capacity);
  // Asked before the first read, so that an empty file gives no lines instead of one empty line.
  // From then on ReadLine keeps atEnd up to date.
  bool atEnd = file.AtEnd();
  while (!atEnd) {
    const std::size_t size = file.ReadLine(buffer.data(), capacity, atEnd);
    reading.lines.emplace_back(buffer.data(), size);
  }
  // Taken after the last line: damage in the middle of a file shows here, while opened is still
  // good and the lines before it are kept.
  reading.failure = file.Failure().Code();
  static_cast<void>(file.Close());
  return reading;
}

// A text with every kind of line end, lines longer than the reader keeps,
// a CR LF across the reader's block boundary and a Ctrl-Z before the end.
std::string AwkwardText() {
  std::string text;
  int line = 0;
  while (text.size() < (std::size_t{1} << 18) - 1) {
    text += "[Event \"" + std::to_string(line++) + "\"]";
    // The number has already gone up when the line end is chosen: Event 0 ends in LF, Event 1 in
    // CR, Event 2 in CR LF, and so on in turn.
    text += line % 3 == 0 ? "\r\n" : line % 3 == 1 ? "\n" : "\r";
  }
  // Cut to 262143 bytes, so that the CR added next is the last byte of the first 262144 and its LF
  // the first byte after them.
  text.resize((std::size_t{1} << 18) - 1);
  text += "\r\n";
  // Far longer than the 100 characters ReadAll keeps by default, so the rest of the line has to be
  // dropped the same way in every form.
  text += std::string(20000, 'x') + "\n";
  for (int i = 0; i < 20000; ++i) text += "1.e4 e5 2.Nf3 Nc6 *\r\n\r\n";
  // The last line has no line end of its own. The Ctrl-Z after it ends the text, so what follows
  // must not appear among the lines.
  text += "tail";
  text += kCtrlZ;
  text += "never read\n";
  return text;
}

class DecodedReading : public ::testing::Test {
 protected:
  void SetUp() override { ReadCompressedInput(); }
  // The decoder is set for the program and not for one file, so it is taken out again before
  // another test runs.
  void TearDown() override { SetInputDecoder({}); }

  ScratchFolder folder_;
};

TEST_F(DecodedReading, EveryFormGivesTheLinesOfThePlainFile) {
  const std::string plain = folder_.Path("games.pgn");
  WriteBytes(plain, AwkwardText());
  const Reading expected = ReadAll(plain);
  ASSERT_TRUE(expected.opened.Ok());
  // The 20000 rounds of a move line and an empty line make 40000 lines by themselves, so this
  // shows that the reading got past the long line and through the rounds.
  ASSERT_GT(expected.lines.size(), 40000u);
  EXPECT_EQ(expected.lines.back(), "tail");

  const std::string gz = folder_.Path("inner.pgn.gz");
  ASSERT_TRUE(Compress("gzip", plain, gz));
  const std::string second = folder_.Path("second.pgn");
  WriteBytes(second, "[Event \"second\"]\n\n1.d4 d5 *\n");
  std::vector<std::string> files;
  // The files are named after the tools, as in games.bzip2, so the lines have to come out right
  // without the customary suffix.
  for (const char* tool : {"gzip", "bzip2", "xz", "zstd"}) {
    files.push_back(folder_.Path(std::string("games.") + tool));
    ASSERT_TRUE(Compress(tool, plain, files.back())) << tool;
  }
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const Reading read = ReadAll(file);
    ASSERT_TRUE(read.opened.Ok());
    EXPECT_EQ(read.failure, 0);
    EXPECT_EQ(read.lines, expected.lines);
  }

  // A zip gives its game members in the order it holds them, a member
  // that is compressed itself decompressed, and skips the others.
  const std::string notes = folder_.Path("notes.txt");
  WriteBytes(notes, "not a game\n");
  const std::string zip = folder_.Path("week.zip");
  // The text file goes in first, so the reading has to pass over a member before it finds a game.
  ASSERT_TRUE(Zip(zip, {notes, second, gz}));
  const Reading read = ReadAll(zip);
  ASSERT_TRUE(read.opened.Ok());
  EXPECT_EQ(read.failure, 0);
  // The members' lines follow each other with nothing between them: the three of second.pgn, then
  // those of the unpacked inner.pgn.gz.
  std::vector<std::string> both = {"[Event \"second\"]", "", "1.d4 d5 *"};
  both.insert(both.end(), expected.lines.begin(), expected.lines.end());
  EXPECT_EQ(read.lines, both);
}

TEST_F(DecodedReading, APlainFileAndAnEmptyStreamReadAsWithoutTheDecoder) {
  const std::string plain = folder_.Path("short.pgn");
  // Begins with the two letters that also begin a zip file, yet has to be read as plain text. The
  // last line counts without a line end.
  WriteBytes(plain, "PK is no zip\r\n1.e4 *");
  EXPECT_EQ(ReadAll(plain).lines, (std::vector<std::string>{"PK is no zip", "1.e4 *"}));

  const std::string empty = folder_.Path("empty.pgn");
  WriteBytes(empty, "");
  const std::string gz = folder_.Path("empty.pgn.gz");
  ASSERT_TRUE(Compress("gzip", empty, gz));
  DiskTextFile file;
  ASSERT_TRUE(file.OpenForReading(gz).Ok());
  // The end has to be known straight after the open, before any line is read, as ReadAll relies on
  // it.
  EXPECT_TRUE(file.AtEnd());
  EXPECT_TRUE(file.Close().Ok());
}

TEST_F(DecodedReading, DamageIsToldAfterTheTextBeforeIt) {
  std::string text;
  // Makes about 5 MB. bzip2 packs blocks of at most 900 kB, so several whole blocks come before a
  // cut or a damage further on.
  for (int i = 0; i < 200000; ++i) text += "[Event \"" + std::to_string(i) + "\"]\n\n1.e4 *\n\n";
  const std::string plain = folder_.Path("games.pgn");
  WriteBytes(plain, text);
  const struct Case {
    const char* tool;
    FileForm form;
  } cases[] = {{"gzip", FileForm::Gzip},
               {"bzip2", FileForm::Bzip2},
               {"xz", FileForm::Xz},
               {"zstd", FileForm::Zstd}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    const std::string packed = folder_.Path(std::string("games.") + c.tool);
    ASSERT_TRUE(Compress(c.tool, plain, packed));
    const std::string bytes = ReadBytes(packed);

    const std::string cut = folder_.Path("cut");
    // Keeps the first three quarters, 750 bytes of 1000. The beginning is intact, so the open
    // succeeds and the failure comes only after many lines.
    WriteBytes(cut, bytes.substr(0, bytes.size() * 3 / 4));
    const Reading truncated = ReadAll(cut);
    ASSERT_TRUE(truncated.opened.Ok());
    EXPECT_EQ(truncated.failure, DecodingFailureCode(DecodingFault::Truncated, c.form));
    EXPECT_GT(truncated.lines.size(), 1000u);
    EXPECT_EQ(DecodingFailureMessage(truncated.failure, "cut", false),
              std::string("Cannot read all of cut: truncated ") + c.tool + " data");

    // Changes 64 bytes from the middle on and leaves the length alone, so the fault has to be told
    // as corrupt and not as truncated. XOR with a value other than zero alters every byte it
    // touches.
    std::string damaged = bytes;
    for (std::size_t at = damaged.size() / 2; at < damaged.size() / 2 + 64; ++at)
      damaged[at] ^= 0x5a;
    WriteBytes(cut, damaged);
    const Reading corrupt = ReadAll(cut);
    EXPECT_EQ(corrupt.failure, DecodingFailureCode(DecodingFault::Corrupt, c.form));
  }
}

// A gzip member ends in the CRC-32 and the size of its text: a damage that
// still inflates, or a trailer that does not match, is found there.
TEST_F(DecodedReading, EveryGzipMemberIsCheckedAgainstItsTrailer) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "[Event \"" + std::to_string(i) + "\"]\n\n1.e4 *\n\n";
  const std::string plain = folder_.Path("games.pgn");
  WriteBytes(plain, text);
  const std::string gz = folder_.Path("games.pgn.gz");
  ASSERT_TRUE(Compress("gzip", plain, gz));
  const std::string bytes = ReadBytes(gz);
  ASSERT_GT(bytes.size(), 100u);
  // Two members, as `cat a.gz b.gz` makes them, read as one text.
  const std::string two = folder_.Path("two.pgn.gz");
  WriteBytes(two, bytes + bytes);
  const Reading both = ReadAll(two);
  EXPECT_EQ(both.failure, 0);
  const std::string twice = folder_.Path("twice.pgn");
  // The plain counterpart of the two members: the same text twice, with nothing at the join.
  WriteBytes(twice, text + text);
  EXPECT_EQ(both.lines, ReadAll(twice).lines);

  // Takes the bytes by value and flips one bit in the copy, so each case starts from the undamaged
  // file.
  const auto flipped = [](std::string damaged, std::size_t at) {
    damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
    return damaged;
  };
  // The trailer is the last 8 bytes: the CRC-32 in the first four, the size in the last four. In a
  // file of 1000 bytes they start at 992 and 996.
  const std::size_t trailer = bytes.size() - 8;
  // In the doubled file the second trailer starts one file length later, at 1992 for a file of
  // 1000 bytes, so the first member passes its check before the second fails. The two cuts leave
  // five bytes of the trailer and none of it.
  const struct Case {
    const char* what;
    std::string bytes;
    DecodingFault fault;
  } cases[] = {
      {"a byte of the deflate data", flipped(bytes, bytes.size() / 2), DecodingFault::Corrupt},
      {"the CRC-32", flipped(bytes, trailer), DecodingFault::Corrupt},
      {"the size", flipped(bytes, trailer + 4), DecodingFault::Corrupt},
      {"the second member's CRC-32", flipped(bytes + bytes, bytes.size() + trailer),
       DecodingFault::Corrupt},
      {"a trailer cut short", bytes.substr(0, bytes.size() - 3), DecodingFault::Truncated},
      {"no trailer", bytes.substr(0, trailer), DecodingFault::Truncated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string damaged = folder_.Path("damaged.pgn.gz");
    WriteBytes(damaged, c.bytes);
    const Reading read = ReadAll(damaged);
    // The start of the file is whole in every case, so the open succeeds and the fault shows only
    // in the failure after reading.
    ASSERT_TRUE(read.opened.Ok());
    EXPECT_EQ(read.failure, DecodingFailureCode(c.fault, FileForm::Gzip));
  }

  // Padding after the last member is no member, and is left alone.
  const std::string padded = folder_.Path("padded.pgn.gz");
  WriteBytes(padded, bytes + std::string(512, '\0'));
  EXPECT_EQ(ReadAll(padded).failure, 0);
}

TEST_F(DecodedReading, WhatCannotBeReadIsNamedAtTheOpen) {
  const std::string game = folder_.Path("game.pgn");
  WriteBytes(game, "1.e4 e5 *\n");
  const std::string notes = folder_.Path("notes.txt");
  WriteBytes(notes, "no games\n");
  const std::string zst = folder_.Path("game.pgn.zst");
  ASSERT_TRUE(Compress("zstd", game, zst));
  const std::string twice = folder_.Path("twice.gz");
  // Packs the zstd file again with gzip, so the compressed data is found only inside the outer
  // layer.
  ASSERT_TRUE(Compress("gzip", zst, twice));
  const std::string noGames = folder_.Path("notes.zip");
  ASSERT_TRUE(Zip(noGames, {notes}));
  const std::string locked = folder_.Path("locked.zip");
  // -P makes zip encrypt the member with the password that follows it.
  ASSERT_TRUE(Zip(locked, {game}, "-P secret"));
  const std::string seven = folder_.Path("games.7z");
  // The length is given because the signature holds a zero byte, at which a plain C string would
  // end after six bytes.
  WriteBytes(seven, std::string("7z\xbc\xaf\x27\x1c\x00\x04", 8) + std::string(100, '\0'));

  const struct Case {
    std::string file;
    std::string message;
  } cases[] = {
      {twice, "Cannot read " + twice + ": compressed twice (zstd data inside the compressed data)"},
      {noGames, noGames + " holds no .pgn file"},
      {locked, "Cannot read " + locked +
                   ": a .pgn file in the zip archive is encrypted (a password is needed)"},
      {seven, "Cannot read " + seven + ": a 7-Zip file, a form that is not read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Reading read = ReadAll(c.file);
    ASSERT_FALSE(read.opened.Ok());
    // The code comes from the open itself, since ReadAll returns before it reads a line or asks
    // for a failure.
    EXPECT_EQ(DecodingFailureMessage(read.opened.Code(), c.file, true), c.message);
  }
}

TEST_F(DecodedReading, AReaderThatStopsEarlyEndsTheDecoding) {
  std::string text;
  // Makes 8 MB of text, of which one line is read, so nearly all of it is still undelivered when
  // the file is closed.
  for (int i = 0; i < 400000; ++i) text += "1.e4 e5 2.Nf3 Nc6 *\n";
  const std::string plain = folder_.Path("many.pgn");
  WriteBytes(plain, text);
  const std::string xz = folder_.Path("many.pgn.xz");
  ASSERT_TRUE(Compress("xz", plain, xz));
  DiskTextFile file;
  ASSERT_TRUE(file.OpenForReading(xz).Ok());
  char line[100];
  bool atEnd = false;
  // ReadLine runs as an argument, so the buffer is filled before the string is built from it.
  EXPECT_EQ(std::string(line, file.ReadLine(line, sizeof line, atEnd)), "1.e4 e5 2.Nf3 Nc6 *");
  // Stopping early is no failure: the close has to return and report success with the rest unread.
  EXPECT_TRUE(file.Close().Ok());
}

TEST(GameMembers, AreTheirNamesEndingInPgnInAnyCase) {
  // One compression suffix may follow .pgn, folders may come before the name, and case does not
  // count.
  for (const char* name :
       {"a.pgn", "dir/B.PGN", "c.Pgn.Gz", "d.pgn.zst", "e.pgn.bz2", "f.pgn.xz"}) {
    EXPECT_TRUE(IsGameMemberName(name)) << name;
  }
  // Near misses: no dot before pgn, another ending after it, a folder entry ending in a slash, and
  // a compression suffix without .pgn before it.
  for (const char* name : {"pgn", "a.pgn.txt", "a.txt", "a.pgn/", "a.gz"}) {
    EXPECT_FALSE(IsGameMemberName(name)) << name;
  }
}

}  // namespace
}  // namespace zorvex::archive::testing
