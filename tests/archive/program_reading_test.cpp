// zorvex-cli on compressed files and archives: the lines of the plain file,
// from a pipe too, and the messages of the files it cannot read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "compressed_files.h"
#include "support/game_files.h"
#include "support/scratch_folder.h"

namespace zorvex::archive::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using zorvex::testing::ScratchFolder;

// A finished run of the program. The status stays -1 when the shell did not exit normally, so a
// test that expects 0 or 1 fails then.
struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// zorvex-cli check of the file, or of its standard input from `cat` of the
// file for "-" and `piped`.
ProgramRun Check(const std::string& file, const std::string& piped = {}) {
  ScratchFolder folder;
  std::string command = piped.empty() ? "" : "cat " + Quoted(piped) + " | ";
  // timeout ends a program that hangs and exits with 124 itself, so a hang shows as a wrong status
  // and does not stall the tests. With a pipe, the shell reports the status of this last command,
  // not that of cat.
  command += "timeout 100 " + Quoted(ZORVEX_CLI_PROGRAM) + " check " + Quoted(file);
  command += " >" + Quoted(folder.Path("out")) + " 2>" + Quoted(folder.Path("err"));
  // Without a pipe the program gets an empty input, so it cannot wait on the input of the test
  // run. With one, this redirection would take the place of the pipe, so it is left out.
  if (piped.empty()) command += " </dev/null";
  ProgramRun run;
  const int result = std::system(command.c_str());
  // std::system gives a wait status, not the exit code itself, so the code has to be taken out of
  // it.
  run.status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  run.out = ReadBytes(folder.Path("out"));
  run.err = ReadBytes(folder.Path("err"));
  return run;
}

// Every compressed form of the file, and zips of it: alone, after another
// collection, and compressed inside the archive.
void ExpectEveryFormChecksAsPlain(const std::string& plain) {
  ScratchFolder folder;
  const ProgramRun expected = Check(plain);
  // The plain file must pass first: were it refused, equal results for the compressed forms would
  // prove nothing.
  ASSERT_EQ(expected.status, 0) << expected.err;
  std::vector<std::string> files;
  // The order counts: files[0], the gzip form, goes into inner.zip below, and files[3], the zstd
  // form, is the one piped.
  for (const auto& [tool, end] : {std::pair{"gzip", ".gz"}, std::pair{"bzip2", ".bz2"},
                                  std::pair{"xz", ".xz"}, std::pair{"zstd", ".zst"}}) {
    files.push_back(folder.Path(std::string("games.pgn") + end));
    ASSERT_TRUE(Compress(tool, plain, files.back()));
  }
  files.push_back(folder.Path("alone.zip"));
  ASSERT_TRUE(Zip(files.back(), {plain}));
  files.push_back(folder.Path("inner.zip"));
  // The archive's member is games.pgn.gz, so the program has to unpack twice to reach the games.
  ASSERT_TRUE(Zip(files.back(), {files[0]}));
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const ProgramRun run = Check(file);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.err, expected.err);
  }
  // The name "-" has no ending such as .zst, so only the bytes themselves can tell that the input
  // is compressed.
  const ProgramRun piped = Check("-", files[3]);
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out, expected.out);
}

TEST(CompressedCheck, EveryFormGivesTheLineOfThePlainFile) {
  ScratchFolder folder;
  ExpectEveryFormChecksAsPlain(folder.ShortGames(3000));
  ExpectEveryFormChecksAsPlain(zorvex::testing::BundledSample());
}

TEST(CompressedCheck, TheRealCollectionsGiveTheirLines) {
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  for (const char* name : {"twic-01-232games.pgn", "pgn-extract-odds-fen-latin1.pgn",
                           "chesscom-carlsen-2014-clk.pgn", "pgnmentor-carlsen-kasparov-tal.pgn"}) {
    SCOPED_TRACE(name);
    const std::string plain = zorvex::testing::SamplePath(name);
    ScratchFolder folder;
    // The status is not asserted to be 0 here: whatever the plain collection gives, errors
    // included, its compressed forms must give the same.
    const ProgramRun expected = Check(plain);
    const std::string zst = folder.Path("games.pgn.zst");
    ASSERT_TRUE(Compress("zstd", plain, zst));
    const std::string zip = folder.Path("games.zip");
    ASSERT_TRUE(Zip(zip, {plain}));
    for (const std::string& file : {zst, zip}) {
      const ProgramRun run = Check(file);
      EXPECT_EQ(run.status, expected.status);
      EXPECT_EQ(run.out, expected.out);
      EXPECT_EQ(run.err, expected.err);
    }
  }
}

TEST(CompressedCheck, DamagedAndUnreadFilesAreNamedWithTheirReason) {
  ScratchFolder folder;
  const std::string plain = folder.ShortGames(100000);
  const std::string zst = folder.Path("games.pgn.zst");
  ASSERT_TRUE(Compress("zstd", plain, zst));
  const std::string bytes = ReadBytes(zst);
  const std::string cut = folder.Path("cut.pgn.zst");
  // Half the bytes leave the start of the zstd data whole, so games come out before the data
  // breaks off. The checks below expect both the count of those games and the failure.
  WriteBytes(cut, bytes.substr(0, bytes.size() / 2));
  const ProgramRun truncated = Check(cut);
  EXPECT_EQ(truncated.status, 1);
  EXPECT_THAT(truncated.out, HasSubstr("games "));
  // The game the damage cut off is told of as at the end of a plain file.
  EXPECT_THAT(truncated.err, EndsWith("\nCannot read all of " + cut + ": truncated zstd data\n"));
  // From a pipe the message can name only "-", not the file that cat read.
  const ProgramRun piped = Check("-", cut);
  EXPECT_EQ(piped.status, 1);
  EXPECT_THAT(piped.err, EndsWith("\nCannot read all of -: truncated zstd data\n"));

  // A wrong CRC-32 in a gzip trailer, which inflating alone does not see.
  const std::string gz = folder.Path("games.pgn.gz");
  ASSERT_TRUE(Compress("gzip", plain, gz));
  std::string damaged = ReadBytes(gz);
  // A gzip file ends with eight bytes, the CRC-32 and then the length, so size() - 8 is the first
  // byte of the CRC. Flipping one bit makes sure that the value differs, whatever it was.
  damaged[damaged.size() - 8] = static_cast<char>(damaged[damaged.size() - 8] ^ 0x10);
  const std::string wrong = folder.Path("wrong.pgn.gz");
  WriteBytes(wrong, damaged);
  const ProgramRun corrupt = Check(wrong);
  EXPECT_EQ(corrupt.status, 1);
  // The compressed data itself is whole, so the games are counted as in the plain file, and only
  // the status and the message tell of the damage.
  EXPECT_EQ(corrupt.out, Check(plain).out);
  EXPECT_THAT(corrupt.err, EndsWith("Cannot read all of " + wrong + ": corrupt gzip data\n"));

  const std::string notes = folder.Path("notes.txt");
  WriteBytes(notes, "no games\n");
  const std::string noGames = folder.Path("notes.zip");
  ASSERT_TRUE(Zip(noGames, {notes}));
  const std::string twice = folder.Path("twice.gz");
  // The input is already zstd data, so unpacking the gzip layer gives compressed bytes again, not
  // games.
  ASSERT_TRUE(Compress("gzip", zst, twice));
  const struct Case {
    std::string file;
    std::string err;
  } cases[] = {
      {noGames, noGames + " holds no .pgn file\n"},
      {twice,
       "Cannot read " + twice + ": compressed twice (zstd data inside the compressed data)\n"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = Check(c.file);
    EXPECT_EQ(run.status, 1);
    // Nothing is counted for these files, and the message is compared whole, so no other line may
    // stand beside it.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
}  // namespace zorvex::archive::testing
