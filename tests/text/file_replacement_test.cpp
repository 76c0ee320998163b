#include "text/file_replacement.h"

#include <gtest/gtest.h>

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
