// Game files with text no editor would write: very long lines, NUL bytes,
// bytes 0x80-0xFF everywhere, games at the game-text limit.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "collection/collection_check.h"
#include "collection/game_batch.h"
#include "collection/game_store.h"
#include "gamelist/game_list.h"
#include "hostile/hostile_fixture.h"
#include "pgn/game_info.h"
#include "text/text_file.h"

namespace zorvex::testing {
namespace {

using HostileText = HostileFileTest;

std::string Notice(std::string_view line) {
  return "\n" + std::string(line) + "\n\n Press Enter to continue... \n";
}

std::string Place(int line, int games) {
  return "\nError in game text at or about Line " + std::to_string(line) + ", Game " +
         std::to_string(games) + " or " + std::to_string(games + 1) + "\n";
}

// A line longer than the line buffer keeps only its first 65534 characters:
// the result token at its end is never seen, and the rest of the line is
// skipped, not read as lines of its own.
TEST_F(HostileText, LinesLongerThanTheBufferAreCutAndTheRestSkipped) {
  for (const std::size_t length : {std::size_t{200'000}, std::size_t{600'000}}) {
    SCOPED_TRACE(length);
    const std::string tail = " 1.e4 1-0";
    const std::string longLine =
        "1.e4 e5 {" + std::string(length - 10 - tail.size(), 'a') + "}" + tail;
    ASSERT_EQ(longLine.size(), length);
    const std::string path =
        Put("[Event \"long\"]\r\n" + longLine + "\r\n[Event \"next\"]\r\n1.d4 d5 0-1\r\n");
    ASSERT_FALSE(Load(path).has_value());
    ASSERT_EQ(list.games.Count(), 1);
    EXPECT_EQ(list.games.Game(1).text, "[Event \"next\"]\r1.d4 d5 0-1");
    EXPECT_EQ(console.Transcript(),
              Place(2, 0) + Notice("Too much game text preceding terminator"));
    EXPECT_EQ(list.state.count, 1);
    list.games.Clear();
    console = ScriptedConsole();
  }
}

// A NUL byte is an ordinary character: texts are not cut at it.
TEST_F(HostileText, NulBytesAreOrdinaryCharacters) {
  using namespace std::string_literals;
  const std::string path =
      Put("[Event \"a\0b\"]\r\n1.e4 e5 1-0\r\n\0\r\n"
          "[Event \"c\"]\r\n1.d4 d5\0 0-1\r\n"s);
  ASSERT_TRUE(Open(path));
  ASSERT_EQ(list.games.Count(), 2);
  EXPECT_EQ(list.games.Game(1).text, "[Event \"a\0b\"]\r1.e4 e5 1-0"s);
  EXPECT_EQ(list.games.Game(2).text, "\0\r[Event \"c\"]\r1.d4 d5\0 0-1"s);
  EXPECT_NE(GameInfoText(list.games.Game(1).text, 1, 2).find("a\0b"s), std::string::npos);
  list.games.Clear();

  EXPECT_EQ(Load(path), 999);
  EXPECT_EQ(OnlyMessage(), "Bad move: (1...d5\0)"s);
}

// Bytes 0x80-0xFF in tags, in a line between games, in the result token
// ("\xBD-\xBD" is a draw) and in a move.
TEST_F(HostileText, HighBytesEverywhere) {
  std::string high;
  for (int byte = 0x80; byte <= 0xFF; ++byte) high += static_cast<char>(byte);
  const std::string path =
      Put(high + "\r\n[White \"" + high + "\"]\r\n[Site \"" + high + "\"]\r\n" +
          "1.e4 e5 \xBD-\xBD\r\n" + high + " " + high + "\r\n" + "1.e4 \x80\xFF 0-1\r\n");
  ASSERT_TRUE(Open(path));
  ASSERT_EQ(list.games.Count(), 2);
  const GameView& first = list.games.Game(1);
  EXPECT_EQ(first.result, kDrawn);
  EXPECT_EQ(first.MoveText(), "1.e4 e5");
  const std::string info = GameInfoText(first.text, 1, 1);
  EXPECT_EQ(info.rfind("1w: 1.e4 e5\r#1 " + high.substr(0, 31) + " - , ", 0), 0u) << info;
  list.games.Clear();

  EXPECT_EQ(Load(path), 999);
  EXPECT_EQ(OnlyMessage(), "Bad move: (1...\x80\xFF)");
  EXPECT_EQ(list.Row(1).result, kDrawn);
  EXPECT_EQ(list.Row(1).keptCount, 2);
}

// A game of the longest text, nearly all of it moves, fills the replay's
// working copy: it loads with the widest range. One character more and the
// game is dropped, which leaves the file without games.
TEST_F(HostileText, GamesAtTheTextLimitLoad) {
  auto game = [](std::size_t length) {
    std::string text = "[Event \"limit\"]\r\n" + KnightMoves(300) + "\r\n";
    const std::string end = "\r\n151.Nf3 1-0\r\n";
    // Stored lines are joined by one CR, so every CR LF counts once.
    std::size_t stored = 0;
    for (const char c : text + end) stored += c == '\n' ? 0 : 1;
    std::string padding;
    while (padding.size() < length - (stored - 1)) padding += "{padding} ";
    padding.resize(length - (stored - 1));
    padding.back() = '}';
    return text + padding + end;
  };
  list.state.toPly = 255;
  ASSERT_FALSE(Load(Put(game(9000))).has_value());
  ASSERT_EQ(list.games.Count(), 1);
  const GameView& stored = list.games.Game(1);
  EXPECT_EQ(stored.text.size(), 9000u);
  EXPECT_EQ(list.Row(1).plyCount, 301);
  EXPECT_EQ(list.Row(1).keptCount, 255);
  EXPECT_EQ(GameInfoText(stored.text, 1, 20).rfind("10b: ", 0), 0u);
  // Move 128 lies far beyond the first 400 characters of the moves.
  EXPECT_EQ(GameInfoText(stored.text, 1, 255), "notation ???");
  EXPECT_TRUE(console.Transcript().empty());

  list.games.Clear();
  const std::string tooLong = game(9001);
  EXPECT_EQ(Load(Put(tooLong)), 999);
  EXPECT_EQ(OnlyMessage(), "No games to get");
  // The limit is passed at the last line, which holds the result token.
  const auto lines = static_cast<int>(std::count(tooLong.begin(), tooLong.end(), '\n'));
  EXPECT_EQ(console.Transcript(),
            Place(lines, 0) + Notice("Too much game text preceding terminator"));
}

}  // namespace
}  // namespace zorvex::testing

namespace zorvex::testing {
namespace {

// What the check of a whole collection hears, as lines.
class Heard final : public CheckListener {
 public:
  void Notice(const ReaderNotice& notice) override { text += NoticeLines(notice); }
  void BadGame(std::int64_t number, std::string_view message) override {
    text += "game " + std::to_string(number) + ": " + std::string(message) + "\n";
  }
  std::string text;
};

using StreamedText = HostileFileTest;

// The hostile texts through the check of a whole collection, read in chunks
// split on the replaying threads: it stores the games and gives the notices
// the window's reader does, and every number of threads hears the same.
TEST_F(StreamedText, ReadsWhatTheWindowsReaderReads) {
  using namespace std::string_literals;
  std::string high;
  for (int byte = 0x80; byte <= 0xFF; ++byte) high += static_cast<char>(byte);
  std::mt19937 random(17);
  std::string noise(200'000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a line of 600,000 bytes", "[Event \"long\"]\r\n1.e4 e5 {" + std::string(600'000, 'a') +
                                      "} 1.e4 1-0\r\n" + "[Event \"next\"]\r\n1.d4 d5 0-1\r\n"},
      {"NUL bytes", "[Event \"a\0b\"]\r\n1.e4 e5 1-0\r\n\0\r\n[Event \"c\"]\r\n1.d4 d5\0 0-1\r\n"s},
      {"8-bit bytes", high + "\r\n[White \"" + high + "\"]\r\n1.e4 e5 \xBD-\xBD\r\n" + high +
                          "\r\n1.e4 \x80\xFF 0-1\r\n"},
      {"no PGN at all", noise},
      {"a file that ends in a game", "1.e4 e5 1-0\r\n\r\n[Event \"Cut\"]\r\n1.d4 d5 2.c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Put(c.bytes);
    console = ScriptedConsole();
    const bool stored = Open(path);
    std::string windowNotices = console.Transcript();
    for (std::size_t at = windowNotices.find("\n Press Enter to continue... \n");
         at != std::string::npos; at = windowNotices.find("\n Press Enter to continue... \n")) {
      windowNotices.erase(at, 30);
    }
    const std::int64_t windowGames = list.games.Count();
    list.games.Clear();

    std::vector<std::string> heard;
    for (const int jobs : {1, kChunkedFromWorkers}) {
      DiskTextFile file;
      ASSERT_EQ(OpenForGames(file, path, message), true) << message;
      CheckOptions options;
      options.jobs = jobs;
      Heard listener;
      const CollectionCheck check = CheckCollection(file, options, listener);
      EXPECT_TRUE(file.Close().Ok());
      EXPECT_EQ(check.gamesStored, stored ? windowGames : 0);
      heard.push_back(listener.text);
    }
    EXPECT_EQ(heard[0], heard[1]);
    std::string noticesOnly;
    for (std::size_t start = 0; start < heard[0].size();) {
      const std::size_t end = heard[0].find('\n', start) + 1;
      const std::string line = heard[0].substr(start, end - start);
      if (line.rfind("game ", 0) != 0) noticesOnly += line;
      start = end;
    }
    EXPECT_EQ(noticesOnly, windowNotices);
  }
}

}  // namespace
}  // namespace zorvex::testing
