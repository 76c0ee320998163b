#include "text/file_replacement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace zorvex {
namespace {

using testing::ScratchFolder;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a program ended in the middle of a write leaves: the earlier file,
// and no new one beside it.
TEST(FileReplacement, AnEndDuringTheWriteRemovesTheNewFile) {
  ScratchFolder folder;
  const std::string target = folder.Path("out.pgn");
  std::ofstream(target) << "earlier";
  TextFileReplacement replacement(target, {});
  ASSERT_TRUE(replacement.Create().Ok());
  ASSERT_TRUE(replacement.CheckWritten(replacement.File().Write("1.e4 *")).Ok());
  ASSERT_EQ(folder.Names().size(), 2U);
  RemoveUnfinishedFiles();
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.pgn"});
  EXPECT_EQ(Contents(target), "earlier");
}

TEST(FileReplacement, AFinishedFileStaysAtAnEnd) {
  ScratchFolder folder;
  const std::string target = folder.Path("out.pgn");
  {
    TextFileReplacement replacement(target, {});
    ASSERT_TRUE(replacement.Create().Ok());
    ASSERT_TRUE(replacement.Close().Ok());
    ASSERT_TRUE(replacement.Replace());
  }
  // An end that comes while the new file is written takes it away, and
  // nothing takes the name.
  EXPECT_FALSE(ReplaceFile(folder.Path("picture.png"), [](const std::string& name) {
    std::ofstream(name) << "png";
    RemoveUnfinishedFiles();
    return true;
  }));
  RemoveUnfinishedFiles();
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.pgn"});
}

}  // namespace
}  // namespace zorvex

namespace zorvex {
namespace {

// A name that is no regular file (a pipe here; /dev/null and the terminal
// alike) is written through: a file put in its place would take the name
// from the device.
TEST(FileReplacement, APipeIsWrittenInPlace) {
  ScratchFolder folder;
  const std::string target = folder.Path("pipe");
  ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
  // A reader that does not wait lets the writer open the pipe at once.
  const int reader = ::open(target.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  {
    TextFileReplacement replacement(target, {});
    ASSERT_TRUE(replacement.Create().Ok());
    ASSERT_TRUE(replacement.CheckWritten(replacement.File().Write("1.e4 *")).Ok());
    RemoveUnfinishedFiles();
    ASSERT_TRUE(replacement.Close().Ok());
    EXPECT_TRUE(replacement.Replace());
  }
  EXPECT_TRUE(ReplaceFile(target, [](const std::string& name) {
    std::ofstream(name) << " 1.d4";
    return true;
  }));
  std::string got(64, '\0');
  const ssize_t read = ::read(reader, got.data(), got.size());
  ::close(reader);
  ASSERT_GT(read, 0);
  got.resize(static_cast<std::size_t>(read));
  EXPECT_EQ(got, "1.e4 * 1.d4");
  EXPECT_TRUE(std::filesystem::is_fifo(target));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"pipe"});
}

}  // namespace
}  // namespace zorvex
