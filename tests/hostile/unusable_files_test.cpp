// Names that do not lead to a readable file: a folder, a file nobody may
// read, a file removed between the open dialog and the load. Each is shown
// as the open failure and ends the program with 999, and nothing of the file
// loaded before survives.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "collection/game_store.h"
#include "hostile/hostile_fixture.h"

namespace zorvex::testing {
namespace {

class UnusableFile : public HostileFileTest {
 protected:
  // A file with one game, loaded, so that a failed load has something to
  // release.
  void LoadOneGame() {
    ASSERT_FALSE(Load(Put("1.e4 e5 1-0\r\n", "first.pgn")).has_value());
    ASSERT_EQ(list.state.count, 1);
  }

  void ExpectFailedOpen(const std::string& path, int code) {
    EXPECT_EQ(Load(path), 999);
    EXPECT_EQ(OnlyMessage(), CouldNotOpen(code, path));
    EXPECT_EQ(list.games.Count(), 0);
    EXPECT_EQ(list.state.count, 0);
    EXPECT_EQ(list.Row(1).colours, nullptr);
  }
};

TEST_F(UnusableFile, AFolder) {
  LoadOneGame();
  ExpectFailedOpen(folder.string(), EISDIR);
}

TEST_F(UnusableFile, AFileRemovedAfterTheDialog) {
  LoadOneGame();
  const std::string path = Put("1.d4 d5 0-1\r\n", "chosen.pgn");
  std::filesystem::remove(path);
  ExpectFailedOpen(path, ENOENT);
}

// Takes the rights of an ordinary user while it lives, when the test runs as
// root (root may read any file).
class OrdinaryUser {
 public:
  OrdinaryUser() : wasRoot_(::geteuid() == 0) {
    if (wasRoot_) dropped_ = ::seteuid(kNobody) == 0;
  }
  ~OrdinaryUser() {
    if (dropped_ && ::seteuid(0) != 0) std::abort();
  }
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;

  bool Ordinary() const { return !wasRoot_ || dropped_; }

 private:
  static constexpr uid_t kNobody = 65534;
  bool wasRoot_;
  bool dropped_ = false;
};

TEST_F(UnusableFile, AFileNobodyMayRead) {
  LoadOneGame();
  const std::string path = Put("1.d4 d5 0-1\r\n", "locked.pgn");
  std::filesystem::permissions(path, std::filesystem::perms::none);
  OrdinaryUser user;
  if (!user.Ordinary()) GTEST_SKIP() << "running as root and cannot take an ordinary user's rights";
  ExpectFailedOpen(path, EACCES);
}

}  // namespace
}  // namespace zorvex::testing
