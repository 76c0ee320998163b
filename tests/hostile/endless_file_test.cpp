// A file of 100 MB of games, made while it is read: a named pipe whose
// writer counts what the reader took. The window's reader must stop after the
// 4000th game, so it takes a little more than those games and never the rest;
// the check of a whole collection reads all of it, in the same memory as a
// small file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

#include "collection/collection_check.h"
#include "collection/game_store.h"
#include "hostile/hostile_fixture.h"
#include "text/text_file.h"

namespace zorvex::testing {
namespace {

constexpr std::int64_t kFileBytes = std::int64_t{100} << 20;
// What the reader may take beyond the games it stores: its block of 256 KiB,
// and the pipe's own buffer.
constexpr std::int64_t kReadAhead = (std::int64_t{256} << 10) + (std::int64_t{1} << 20);

// Games of about 2.5 KB, numbered in their Round tag: the text before and
// after the number.
const std::string kGameHead = "[Event \"Endless\"]\r\n[Round \"";
const std::string kGameTail = "\"]\r\n[White \"A\"]\r\n[Black \"B\"]\r\n[Annotator \"" +
                              std::string(2000, 'p') + "\"]\r\n[Result \"1-0\"]\r\n\r\n" +
                              KnightMoves(60) + " 1-0\r\n\r\n";

// ThreadSanitizer's shadow of every byte the program touches counts in the
// process's memory, several times over: the bounds on memory hold in the
// other builds.
#if defined(__SANITIZE_THREAD__)
constexpr bool kMemoryBoundsHold = false;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool kMemoryBoundsHold = false;
#else
constexpr bool kMemoryBoundsHold = true;
#endif
#else
constexpr bool kMemoryBoundsHold = true;
#endif

std::int64_t PeakMemoryKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
  }
  return -1;
}

// Writes games into the pipe until kFileBytes are written or the reader has
// gone; counts the bytes the pipe accepted.
class PipeWriter {
 public:
  // Writes whole games until `bytes` are written, then `end`.
  explicit PipeWriter(std::string path, std::int64_t bytes = kFileBytes, std::string end = {})
      : path_(std::move(path)), bytes_(bytes), end_(std::move(end)), thread_([this] { Run(); }) {}
  ~PipeWriter() {
    // A reader that never came: open the other end so that the writer's open
    // returns, then leave, so that its next write fails.
    if (const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK); fd >= 0) ::close(fd);
    thread_.join();
  }
  PipeWriter(const PipeWriter&) = delete;
  PipeWriter& operator=(const PipeWriter&) = delete;

  std::int64_t Accepted() const { return accepted_; }
  // The bytes of the games up to and including game 4000.
  std::int64_t StoredGameBytes() const { return storedGameBytes_; }

 private:
  // Writes without making texts of its own, so that the test's memory
  // figures are the reader's.
  void Run() {
    const int fd = ::open(path_.c_str(), O_WRONLY);
    if (fd < 0) return;
    for (int number = 1; accepted_ < bytes_; ++number) {
      const std::string round = std::to_string(number);
      if (!WriteAll(fd, kGameHead) || !WriteAll(fd, round) || !WriteAll(fd, kGameTail)) break;
      if (number == MaxGames) storedGameBytes_ = accepted_.load();
    }
    if (accepted_ >= bytes_) WriteAll(fd, end_);
    ::close(fd);
  }

  bool WriteAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
      accepted_ += n;
    }
    return true;
  }

  std::string path_;
  const std::int64_t bytes_;
  const std::string end_;
  std::atomic<std::int64_t> accepted_{0};
  std::atomic<std::int64_t> storedGameBytes_{0};
  std::thread thread_;
};

class IgnoreBrokenPipe {
 public:
  IgnoreBrokenPipe() : previous_(std::signal(SIGPIPE, SIG_IGN)) {}
  ~IgnoreBrokenPipe() { std::signal(SIGPIPE, previous_); }
  IgnoreBrokenPipe(const IgnoreBrokenPipe&) = delete;
  IgnoreBrokenPipe& operator=(const IgnoreBrokenPipe&) = delete;

 private:
  void (*previous_)(int);
};

using EndlessFile = HostileFileTest;

TEST_F(EndlessFile, ReadingStopsAfterTheStoredGames) {
  const std::string path = (folder / "endless.pgn").string();
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  IgnoreBrokenPipe ignore;
  const std::int64_t peakBefore = PeakMemoryKiB();
  std::int64_t accepted = 0;
  std::int64_t gameBytes = 0;
  {
    PipeWriter writer(path);
    ASSERT_FALSE(Load(path).has_value());
    accepted = writer.Accepted();
    gameBytes = writer.StoredGameBytes();
  }
  ASSERT_EQ(list.games.Count(), MaxGames);
  EXPECT_EQ(list.games.Game(MaxGames).text.find("[Round \"4000\"]"), 18u);
  EXPECT_EQ(list.state.count, 380);
  EXPECT_NE(console.Transcript().find("Games in file exceed 4000. Balance ignored."),
            std::string::npos);
  EXPECT_GE(accepted, gameBytes);
  EXPECT_LE(accepted, gameBytes + kReadAhead);
  // The games kept are about 10 MB; a reader that held the file would need
  // more than 100.
  if (kMemoryBoundsHold) {
    EXPECT_LT(PeakMemoryKiB() - peakBefore, std::int64_t{48} << 10);
  }
}

}  // namespace
}  // namespace zorvex::testing

namespace zorvex::testing {
namespace {

// Every game of the pipe is checked, the last one cut off in the middle by
// the writer's end; memory stays that of a small file.
TEST_F(EndlessFile, AWholeCheckStreamsThePipe) {
  const std::string path = (folder / "stream.pgn").string();
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  IgnoreBrokenPipe ignore;
  const std::int64_t peakBefore = PeakMemoryKiB();
  constexpr std::int64_t kBytes = std::int64_t{40} << 20;
  CollectionCheck check;
  std::string notices;
  std::int64_t accepted = 0;
  {
    PipeWriter writer(path, kBytes, "[Event \"Cut\"]\r\n1.e4 e5 2.N");
    DiskTextFile file;
    ASSERT_TRUE(OpenForGames(file, path, message)) << message;
    struct Notices final : CheckListener {
      void Notice(const ReaderNotice& notice) override { text += NoticeLines(notice); }
      std::string text;
    } listener;
    CheckOptions options;
    options.jobs = 2;
    check = CheckCollection(file, options, listener);
    EXPECT_TRUE(file.Close().Ok());
    notices = listener.text;
    accepted = writer.Accepted();
  }
  EXPECT_GE(accepted, kBytes) << "the reader took all of it";
  EXPECT_GT(check.games, MaxGames * 4);
  EXPECT_EQ(check.bad, 0);
  EXPECT_EQ(check.plies, check.games * 60);
  EXPECT_EQ(notices, "\nNon-blank text follows last game\n");
  if (kMemoryBoundsHold) {
    EXPECT_LT(PeakMemoryKiB() - peakBefore, std::int64_t{32} << 10);
  }
}

}  // namespace
}  // namespace zorvex::testing
