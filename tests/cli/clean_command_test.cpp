/*
 * Runs the clean command in process and compares its counts, its messages and the bytes it writes
 * with what is expected. To judge whether games survive, Reopen replays a file through
 * CheckCollection: ColourAndKey turns positions into text lines, Collector gathers them with the
 * notices and bad game numbers, and the lines are parsed back into positions per game.
 * StrippedByPatterns supplies the file to compare with, its annotations removed by regular
 * expressions instead of by the command under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli_run.h"
#include "collection/collection_check.h"
#include "collection/game_store.h"
#include "support/full_disk_file.h"
#include "support/game_files.h"
#include "support/scripted_console.h"
#include "text/text_file.h"

namespace zorvex::cli::testing {
namespace {

using ::testing::HasSubstr;
using zorvex::testing::BundledSample;
using zorvex::testing::SamplePath;

// The replayed positions (colour, key) of one game.
using Positions = std::vector<std::pair<PositionColour, std::int32_t>>;

// A game without a single position line has no entry in games. A bad game may still have one, for
// the moves before its bad move, so users must filter by bad.
struct Reopened {
  std::string notices;
  CollectionCheck check;
  std::set<std::int64_t> bad;
  std::map<std::int64_t, Positions> games;  // by game number
};

// Holds a reference, so the Reopened must outlive it. The position lines stay apart from the
// result because they are parsed only once the check has ended.
class Collector final : public CheckListener {
 public:
  explicit Collector(Reopened& reopened) : reopened_(reopened) {}
  void Notice(const ReaderNotice& notice) override { reopened_.notices += NoticeLines(notice); }
  void BadGame(std::int64_t number, std::string_view) override { reopened_.bad.insert(number); }
  void PositionLines(std::string_view lines) override { lines_ += lines; }

  const std::string& Lines() const { return lines_; }

 private:
  Reopened& reopened_;
  std::string lines_;
};

// The order of the three numbers and the blanks between them are what the extraction loop in
// Reopen relies on; change both together.
class ColourAndKey final : public PositionWriter {
 public:
  void Write(std::string& out, const ReplayedPosition& position) override {
    out += std::to_string(position.gameNumber) + " " + std::to_string(position.colour) + " " +
           std::to_string(position.key) + "\n";
  }
};

// Reads every game of the file as check does and replays every ply.
Reopened Reopen(const std::string& path) {
  Reopened result;
  Collector collector(result);
  DiskTextFile file;
  std::string message;
  // EXPECT and not ASSERT, since ASSERT needs a function returning void; after a failed open the
  // failure is recorded and the function runs on.
  EXPECT_TRUE(OpenForGames(file, path, message)) << message;
  result.check = CheckCollection(file, CheckOptions{}, collector, [] {
    return std::unique_ptr<PositionWriter>(std::make_unique<ColourAndKey>());
  });
  EXPECT_TRUE(file.Close().Ok());
  std::istringstream lines(collector.Lines());
  std::int64_t game = 0;
  PositionColour colour = 0;
  // The first line of a game creates its entry, and positions keep the order of their lines.
  // Extraction stops at the end of the text or at the first thing that is not a number.
  std::int32_t key = 0;
  while (lines >> game >> colour >> key) result.games[game].emplace_back(colour, key);
  return result;
}

// The game numbers named on standard error.
std::vector<int> DroppedGames(const std::string& err) {
  std::vector<int> dropped;
  // Anchored at the line start: "game 2: Bad move: (2.Qxf7)" yields 2, and notices of another form
  // are passed over.
  static const std::regex named("^game ([0-9]+): ");
  for (const std::string& line : Lines(err)) {
    std::smatch match;
    if (std::regex_search(line, match, named)) dropped.push_back(std::stoi(match[1]));
  }
  return dropped;
}

TEST(Clean, WritesTheMovesWithoutAnnotationsAndLeavesOutWhatStillFails) {
  ScratchFolder folder;
  const std::string out = folder.Path("clean.pgn");
  const CliRun run = RunInProcess({"clean", Fixture("annotated.pgn"), "-o", out});
  EXPECT_EQ(run.status, kStatusOk);
  EXPECT_EQ(run.out, "games 4, kept 2, dropped 2\n");
  // Game 4 had a result token among its moves; it is dropped whole, never
  // split into a short game and a stray one.
  EXPECT_EQ(run.err, "game 2: Bad move: (2.Qxf7)\ngame 4: Bad move: (3.1-0)\n");
  EXPECT_EQ(ReadBytes(out),
            "\r\n"
            "[Event \"Annotated\"]\r\n[White \"A\"]\r\n[Black \"B\"]\r\n[Result \"1-0\"]\r\n"
            "\r\n"
            "1.e4 e5 2.Nf3 Nc6\r\n3.Bb5\r\na6 4.Ba4 Nf6 5.O-O\r\nBe7 1-0\r\n"
            "\r\n"
            "[Event \"Plain\"]\r\n"
            "\r\n"
            "1.d4 d5 *\r\n");
  // The output is the folder's only file, so no working copy under another name remains.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"clean.pgn"});
}

// A file without annotations comes out game for game the same.
TEST(Clean, AFileWithoutAnnotationsKeepsEveryGameAndPosition) {
  ScratchFolder folder;
  const std::string out = folder.Path("clean.pgn");
  const CliRun run = RunInProcess({"clean", BundledSample(), "-o", out});
  EXPECT_EQ(run.out, "games 219, kept 219, dropped 0\n");
  const CliRun check = RunInProcess({"check", out});
  // A fixed line, not computed from the sample in this run, so a changed sample needs a new line
  // here.
  EXPECT_EQ(check.out, "games 219, plies 5093, bad 0, signature 9a370f81b1b96719\n");
}

// The annotations stripped here by plain patterns, innermost variation first.
std::string StrippedByPatterns(std::string text) {
  // Each pattern only where its opening character occurs: the patterns are
  // slow on a megabyte of text.
  const auto strip = [&text](char opening, const char* pattern, const char* by) {
    if (text.find(opening) == std::string::npos) return false;
    const std::regex found(pattern);
    const std::string before = text;
    text = std::regex_replace(text, found, by);
    return text != before;
  };
  // Comments go before variations, since a comment may hold a parenthesis: in "(2.d4 {a) b} d5)"
  // the variation would otherwise end inside the comment.
  strip('{', "\\{[^}]*\\}", " ");
  strip(';', ";[^\r\n]*", " ");
  strip('$', "\\$[0-9]+", " ");
  // Only glyphs standing alone match; "Nf3!" keeps its mark. The same pattern runs again for '!'
  // because this call does nothing in a text without '?'.
  strip('?', "(^|[ \r\n])[!?][!?]?(?=[ \r\n{(;]|$)", "$1 ");
  strip('!', "(^|[ \r\n])[!?][!?]?(?=[ \r\n{(;]|$)", "$1 ");
  // Each pass removes the groups that contain no other: "(a (b) c)" first loses "(b)", then the
  // rest. The loop ends when a pass changes nothing, so an unmatched parenthesis cannot keep it
  // running.
  while (strip('(', "\\([^()]*\\)", " ")) {
  }
  // Drops the number repeated before a Black move, so "1.e4 1...e5" becomes "1.e4 e5". Two dots
  // are required, which leaves "1." in place.
  strip('.', "(^|[ \r\n])[0-9]+\\.\\.+", "$1");
  return text;
}

// Files that the program cannot replay at all (a comment after every move;
// long annotations with variations and glyphs) come out opening without a
// notice. The games of the pattern-stripped original that replay are the
// kept ones, position for position.
TEST(Clean, KeptGamesReplayTheOriginalMovesAndOpenWithoutANotice) {
  ZORVEX_SKIP_WITHOUT_SAMPLES();
  const struct Case {
    const char* file;
    std::size_t kept;
  } cases[] = {
      {"chesscom-carlsen-2014-clk.pgn", 333},
      {"immortal-games-annotated.pgn", 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ScratchFolder folder;
    const std::string out = folder.Path("clean.pgn");
    const CliRun run = RunInProcess({"clean", SamplePath(c.file), "-o", out});
    ASSERT_EQ(run.status, kStatusOk);
    const Reopened cleaned = Reopen(out);
    EXPECT_EQ(cleaned.notices, "");
    EXPECT_EQ(static_cast<std::size_t>(cleaned.check.games), c.kept);
    EXPECT_TRUE(cleaned.bad.empty());

    const std::string stripped = folder.Path("stripped.pgn");
    // The unnamed stream is destroyed at the end of this statement, which flushes the file before
    // Reopen reads it.
    std::ofstream(stripped, std::ios::binary) << StrippedByPatterns(ReadBytes(SamplePath(c.file)));
    const Reopened expected = Reopen(stripped);
    // Dropped games leave gaps in this file's numbering but not in the cleaned one's, so the
    // numbers are discarded and the games compared in ascending order.
    std::vector<Positions> replayable;
    for (const auto& [game, positions] : expected.games) {
      if (!expected.bad.contains(game)) replayable.push_back(positions);
    }
    std::vector<Positions> kept;
    for (const auto& [game, positions] : cleaned.games) kept.push_back(positions);
    EXPECT_EQ(kept.size(), replayable.size());
    EXPECT_TRUE(kept == replayable);
    // No game may vanish unnamed: of the 35 annotated games 28 are kept, so 7 must be named on
    // standard error.
    EXPECT_EQ(DroppedGames(run.err).size() + c.kept,
              static_cast<std::size_t>(Reopen(SamplePath(c.file)).check.games));
  }
}

TEST(Clean, AnExistingFileIsReplacedOnlyByAFinishedCopy) {
  ScratchFolder folder;
  const std::string out = folder.Path("clean.pgn");
  std::ofstream(out, std::ios::binary) << "earlier";

  const CliRun failed = RunInProcess({"clean", folder.Path("missing.pgn"), "-o", out});
  EXPECT_EQ(failed.status, kStatusFailed);
  EXPECT_EQ(ReadBytes(out), "earlier");

  const CliRun done = RunInProcess({"clean", Fixture("bad_move.pgn"), "-o", out});
  // Dropping a game is no failure here, although check returns kStatusFailed for this same
  // fixture.
  EXPECT_EQ(done.status, kStatusOk);
  EXPECT_EQ(done.out, "games 3, kept 2, dropped 1\n");
  EXPECT_THAT(ReadBytes(out), HasSubstr("[Event \"Three\"]"));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"clean.pgn"});
}

TEST(Clean, AnOutputThatCannotBeCreatedIsNamed) {
  ScratchFolder folder;
  const std::string out = folder.Path("no-such-folder/clean.pgn");
  const CliRun run = RunInProcess({"clean", Fixture("games.pgn"), "-o", out});
  EXPECT_EQ(run.status, kStatusFailed);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Writing to " + out + " failed: No such file or directory (I/O result 2)\n");
}

// A write that fails halfway is reported as a failed save is, and the
// half-written copy goes.
TEST(Clean, AWriteThatFailsLeavesNothingBehind) {
  ScratchFolder folder;
  const std::string out = folder.Path("clean.pgn");
  CommandList commands;
  // The factory supplies the output file, which lets the test put in one whose writes fail.
  commands.push_back(
      MakeCleanCommand([] { return std::make_unique<zorvex::testing::FullDiskFile>(300); }));
  const CliRun run = RunInProcess(commands, {"clean", Fixture("games.pgn"), "-o", out});
  EXPECT_TRUE(run.haltCode.has_value());
  EXPECT_THAT(run.err, HasSubstr("Writing to " + out +
                                 " failed: No space left on device (I/O result 28)\n"
                                 "An I/O error has occurred at 614. The result code is 28\n"));
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zorvex::cli::testing
