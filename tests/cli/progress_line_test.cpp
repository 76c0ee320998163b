// The progress line of the commands that read a whole file: on standard
// error when that is a terminal (a pseudo-terminal here) or --progress asks
// for it, never otherwise or with --quiet, cleared at the end and when Ctrl-C
// ends the run; standard output the same in every case.

#include "cli/progress_line.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "cli_run.h"

namespace zorvex::cli::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::chrono_literals;

constexpr std::string_view kClearLine = "\r\x1b[K";

TEST(ProgressText, TellsWhatIsKnown) {
  const struct Case {
    std::int64_t read, total, games, plies;
    double seconds;
    std::string text;
  } cases[] = {
      {12'500'000, 50'000'000, 40000, 3'600'000, 3.0,
       "12.5 MB of 50.0 MB (25%), 40000 games, 1.20 M plies/s, 0:09 left"},
      // A pipe: no size, so no share and no time left.
      {12'500'000, -1, 40000, 300'000, 2.0, "12.5 MB, 40000 games, 150000 plies/s"},
      // A run that replays nothing counts games.
      {1'000'000, 400'000'000, 500, 0, 2.0,
       "1.0 MB of 400.0 MB (0%), 500 games, 250 games/s, 13:18 left"},
      {1'000'000, 4'000'000'000, 500, 0, 2.0,
       "1.0 MB of 4000.0 MB (0%), 500 games, 250 games/s, 2:13:18 left"},
      // No game yet.
      {100'000, 50'000'000, 0, 0, 1.0, "0.1 MB of 50.0 MB (0%), 8:19 left"},
      // All read: the replay still runs, with no time left to tell.
      {50'000'000, 50'000'000, 4, 400, 4.0, "50.0 MB of 50.0 MB (100%), 4 games, 100 plies/s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgressText(c.read, c.total, c.games, c.plies, c.seconds), c.text);
  }
}

TEST(ProgressMode, TheLastOfProgressAndQuietCounts) {
  const struct Case {
    std::vector<std::string> words;
    ProgressMode mode;
  } cases[] = {
      {{}, ProgressMode::Auto},
      {{"--progress"}, ProgressMode::On},
      {{"--quiet"}, ProgressMode::Off},
      {{"--quiet", "--progress"}, ProgressMode::On},
      {{"--progress", "--quiet"}, ProgressMode::Off},
  };
  const std::vector<OptionRule> rules = {kProgressOption, kQuietOption};
  for (const Case& c : cases) {
    ParsedArguments parsed;
    std::string error;
    ASSERT_TRUE(ParseArguments(c.words, rules, parsed, error)) << error;
    EXPECT_EQ(ReadProgressMode(parsed), c.mode);
  }
}

// zorvex-cli started on a pseudo-terminal of its own, as from a shell: its
// standard input a pipe the test feeds, its standard output a file, its
// standard error the terminal or a file.
class TerminalRun {
 public:
  TerminalRun(const std::vector<std::string>& arguments, const std::string& out,
              const std::string& err) {
    std::vector<std::string> words = {ZORVEX_CLI_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int input[2];
    EXPECT_EQ(::pipe(input), 0);
    pid_ = ::forkpty(&terminal_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      ::dup2(input[0], 0);
      ::close(input[0]);
      ::close(input[1]);
      const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(outFile, 1);
      if (!err.empty()) ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(input[0]);
    input_ = input[1];
  }

  ~TerminalRun() {
    if (input_ >= 0) ::close(input_);
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (terminal_ >= 0) ::close(terminal_);
  }

  void Feed(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(input_, bytes.data(), bytes.size());
      ASSERT_GT(written, 0);
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  void EndInput() {
    ::close(input_);
    input_ = -1;
  }
  void Type(char key) { ASSERT_EQ(::write(terminal_, &key, 1), 1); }

  // Reads the terminal until it shows the text or the time is up.
  bool WaitFor(std::string_view text, std::chrono::milliseconds most) {
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (screen_.find(text) == std::string::npos) {
      if (!ReadScreen(deadline)) return false;
    }
    return true;
  }

  // Waits for the program's end, at most a minute, reading the terminal on;
  // gives waitpid's status.
  int Wait() {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the program did not end within a minute";
        return -1;
      }
      ReadScreen(std::chrono::steady_clock::now() + 20ms);
    }
    ended_ = true;
    while (ReadScreen(std::chrono::steady_clock::now() + 100ms)) {
    }
    return status;
  }

  const std::string& Screen() const { return screen_; }

 private:
  // False at the deadline or when the terminal has closed.
  bool ReadScreen(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{terminal_, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[4096];
    const ssize_t count = ::read(terminal_, buffer, sizeof buffer);
    if (count <= 0) return false;
    screen_.append(buffer, static_cast<std::size_t>(count));
    return true;
  }

  pid_t pid_ = -1;
  int terminal_ = -1;
  int input_ = -1;
  bool ended_ = false;
  std::string screen_;
};

// The games of the test, in two halves: the second is fed once the first
// has had time to show the line. (Games are counted as whole batches of
// them are replayed, so the first half alone may show none.)
struct Halves {
  std::string first;
  std::string second;
};

Halves GameHalves(int count) {
  Halves halves;
  for (int game = 1; game <= count; ++game) {
    (game <= count / 2 ? halves.first : halves.second) +=
        "[Event \"" + std::to_string(game) + "\"]\n\n1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 *\n\n";
  }
  return halves;
}

class ProgressOnTerminal : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = ::signal(SIGPIPE, SIG_IGN); }
  void TearDown() override { ::signal(SIGPIPE, previous_); }

  ScratchFolder folder_;
  sighandler_t previous_ = SIG_DFL;
};

TEST_F(ProgressOnTerminal, AppearsOnlyWhereItIsAskedForAndLeavesTheOutputAlone) {
  const Halves games = GameHalves(3000);
  const std::string file = folder_.Path("games.pgn");
  std::ofstream(file, std::ios::binary) << games.first << games.second;
  const CliRun plain = RunInProcess({"check", file});
  ASSERT_EQ(plain.status, 0);

  const struct Case {
    const char* what;
    std::vector<std::string> options;
    bool errOnTerminal;
    bool shown;
  } cases[] = {
      {"a terminal", {}, true, true},
      {"a terminal, --quiet", {"--quiet"}, true, false},
      {"a file", {}, false, false},
      {"a file, --progress", {"--progress"}, false, true},
      {"a terminal, --progress then --quiet", {"--progress", "--quiet"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string out = folder_.Path("out");
    const std::string err = c.errOnTerminal ? "" : folder_.Path("err");
    std::vector<std::string> arguments = {"check", "-", "--jobs", "2"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    TerminalRun run(arguments, out, err);
    run.Feed(games.first);
    if (c.shown && c.errOnTerminal) {
      EXPECT_TRUE(run.WaitFor(" MB", 60s)) << run.Screen();
    } else {
      // Well past the first draw.
      std::this_thread::sleep_for(1500ms);
    }
    run.Feed(games.second);
    run.EndInput();
    const int status = run.Wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(out), plain.out);
    const std::string shownErr = c.errOnTerminal ? run.Screen() : ReadBytes(err);
    if (c.shown) {
      // The size of a pipe is not known.
      EXPECT_THAT(shownErr, HasSubstr(" MB"));
      EXPECT_THAT(shownErr, Not(HasSubstr(" MB of ")));
      EXPECT_THAT(shownErr, EndsWith(kClearLine));
    } else {
      EXPECT_EQ(shownErr, "");
    }
  }
}

TEST_F(ProgressOnTerminal, GoesPastWhatElseTheRunTells) {
  Halves games = GameHalves(2000);
  games.second += "[Event \"bad\"]\n\n1.e4 e5 2.Ke3 *\n\n";
  const std::string out = folder_.Path("out");
  TerminalRun run({"clean", "-", "-o", folder_.Path("clean.pgn")}, out, "");
  run.Feed(games.first);
  EXPECT_TRUE(run.WaitFor(" MB", 60s)) << run.Screen();
  run.Feed(games.second);
  run.EndInput();
  const int status = run.Wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(out), "games 2001, kept 2000, dropped 1\n");
  // The dropped game's line stands on a line of its own, the progress line
  // cleared before it; the terminal ends its lines with CR LF.
  const std::string& screen = run.Screen();
  const std::size_t dropped = screen.find("game 2001: ");
  ASSERT_NE(dropped, std::string::npos) << screen;
  EXPECT_EQ(screen.substr(dropped - kClearLine.size(), kClearLine.size()), kClearLine);
  EXPECT_EQ(screen.find('\n', dropped), screen.find("\r\n", dropped) + 1);
}

TEST_F(ProgressOnTerminal, CtrlCEndsTheRunAtOnceAndClearsTheLine) {
  const Halves games = GameHalves(2000);
  for (const char* command : {"check", "clean", "select"}) {
    SCOPED_TRACE(command);
    const std::filesystem::path folder = folder_.Path(command);
    std::filesystem::create_directory(folder);
    std::vector<std::string> arguments = {command, "-"};
    if (std::string_view(command) != "check") {
      arguments.insert(arguments.end(), {"-o", (folder / "out.pgn").string()});
    }
    TerminalRun run(arguments, (folder.parent_path() / "out").string(), "");
    run.Feed(games.first);
    ASSERT_TRUE(run.WaitFor(" MB", 60s)) << run.Screen();
    // The input stays open: only the key ends the run.
    run.Type('\x03');
    const int status = run.Wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_THAT(run.Screen(), EndsWith(kClearLine));
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << command << " left a file behind";
  }
}

}  // namespace
}  // namespace zorvex::cli::testing
