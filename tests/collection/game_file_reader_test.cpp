/*
 * Checks how game files on disk become stored games: where a game ends, how its text is
 * normalized, which faults drop it and what the user is told. The tests write or pick a file, read
 * it with Open, then compare the stored texts, the message and the console transcript. A file that
 * cannot be opened or holds no games makes Open return false and fills the message, whereas a
 * faulty game gives a console notice and reading goes on unless the user quits at the pause. The
 * transcript adds up over a test, since games.Clear() empties only the store.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "collection/game_store.h"
#include "reader_fixture.h"
#include "support/halt_capture.h"
#include "support/scripted_console.h"
#include "text/text_utils.h"

namespace zorvex {
namespace {

using testing::FixturePath;
using testing::HaltCodeOf;
using Texts = std::vector<std::string>;

const std::string kPause = "\n Press Enter to continue... \n";

// A console notice as the user sees it, with the pause answered by Enter.
std::string Notice(const std::string& line) { return "\n" + line + "\n" + kPause; }

// The games argument is the number stored before the fault, so the faulty game is named as that
// number or the next: with 1 stored, "Game 1 or 2".
std::string Place(int line, int games) {
  return "\nError in game text at or about Line " + std::to_string(line) + ", Game " +
         std::to_string(games) + " or " + std::to_string(games + 1) + "\n";
}

class GameFileReader : public testing::ReaderTest {};

TEST_F(GameFileReader, FilesWithoutGames) {
  struct Case {
    const char* what;
    std::string path;
    std::string message;
  };
  const std::string empty = FixturePath("empty.pgn");
  const std::string ctrlZ = FixturePath("ctrl_z_first.pgn");
  const std::string blanks = Put("\r\n   \r\n\t\n\r\n", "blank.pgn");
  const std::string missing = (folder / "missing.pgn").string();
  const Case cases[] = {
      {"empty", empty, "File " + empty + " does not hold any games"},
      {"Ctrl-Z first", ctrlZ, "File " + ctrlZ + " does not hold any games"},
      {"blank lines only", blanks, "No games to get"},
      {"cannot be opened", missing,
       "I/O Result : " + ZeroPad(ENOENT, 3) + " Could not open " + missing + "\n" + missing +
           ": No such file or directory"},
  };
  // The path is streamed as a label because the cases share one loop. Blank lines alone give a
  // different message from an empty file, and none of the cases reaches the console.
  for (const Case& c : cases) {
    games.Clear();
    EXPECT_FALSE(Open(c.path)) << c.what;
    EXPECT_EQ(message, c.message) << c.what;
    EXPECT_EQ(games.Count(), 0) << c.what;
  }
  EXPECT_EQ(console.Transcript(), "");
}

TEST_F(GameFileReader, StoresNormalizedLinesJoinedByCr) {
  ASSERT_TRUE(Open(FixturePath("two_games.pgn")));
  EXPECT_EQ(StoredTexts(),
            (Texts{"[Event \"Ch.of Europe\"]\r[Site \"Somewhere\"]\r"
                   "[Result \"1-0\"]\r1.e4 e5 2.Nf3 Nc6\r3.Bb5 a6 1-0",
                   "[Event \"Second\"]\r[Result \"1/2-1/2\"]\r1.d4 d5 2.c4\r1/2-1/2"}));
  const GameView& first = games.Game(1);
  EXPECT_EQ(first.MoveText(), "1.e4 e5 2.Nf3 Nc6\r3.Bb5 a6");
  // The move text stops before the separator in front of the result token, so offset plus length
  // indexes that separator: a space here, a CR in the second game.
  EXPECT_EQ(first.text[static_cast<std::size_t>(first.moveOneOffset + first.moveTextLength)], ' ');
  EXPECT_EQ(first.result, kWhiteWon);
  // The token alone on the last line: the move text ends at the CR before it.
  const GameView& second = games.Game(2);
  EXPECT_EQ(second.MoveText(), "1.d4 d5 2.c4");
  EXPECT_EQ(second.text[static_cast<std::size_t>(second.moveOneOffset + second.moveTextLength)],
            '\r');
  EXPECT_EQ(second.result, kDrawn);
  EXPECT_EQ(console.Transcript(), "");
}

TEST_F(GameFileReader, QuietEndings) {
  // The first ending leaves the last line without a line break. In the last one reading stops at
  // Ctrl-Z, and the literal is split there because the 1 of "1.d4" would otherwise be taken as a
  // further hex digit of the escape.
  const char* endings[] = {"", "\r\n", "\r\n\r\n  \r\n", "\n\n",
                           "\r\n\x1A"
                           "1.d4 unread"};
  for (const char* ending : endings) {
    games.Clear();
    ASSERT_TRUE(Open(Put(std::string("1.e4 e5 1-0\r\n1.d4 d5 0-1") + ending)));
    EXPECT_EQ(StoredTexts(), (Texts{"1.e4 e5 1-0", "1.d4 d5 0-1"}));
  }
  EXPECT_EQ(console.Transcript(), "");
}

TEST_F(GameFileReader, TrailingTextIsDroppedAndEarlierGamesKept) {
  // The second game has no result token, so its tag and moves are never stored, yet Open still
  // succeeds.
  ASSERT_TRUE(Open(Put("1.e4 e5 1-0\r\n\r\n[Event \"x\"]\r\n1.d4 d5\r\n\r\n")));
  EXPECT_EQ(StoredTexts(), (Texts{"1.e4 e5 1-0"}));
  EXPECT_EQ(console.Transcript(), Notice("Non-blank text follows last game"));
}

TEST_F(GameFileReader, GameTextLimit) {
  // Two lines: a tag line with its CR, then a moves line that ends the game.
  auto game = [](std::size_t length) {
    // Length counts the stored text, where CR LF inside the game becomes one CR and the final line
    // break goes. For 9000 the filler is 9000 - 12 - 5 - 4 = 8979 characters.
    const std::string tag = "[Event \"x\"]\r\n";
    const std::string start = "1.e4 ";
    const std::string end = " 1-0\r\n";
    return tag + start +
           std::string(length - (tag.size() - 1) - start.size() - (end.size() - 2), 'e') + end;
  };
  ASSERT_TRUE(Open(Put(game(9000))));
  ASSERT_EQ(games.Count(), 1);
  EXPECT_EQ(games.Game(1).text.size(), 9000u);
  EXPECT_EQ(console.Transcript(), "");

  // The empty lines before the game count for the line number; reading goes
  // on with the line after the fault.
  games.Clear();
  ASSERT_TRUE(Open(Put("\r\n\r\n" + game(9001) + "1.d4 d5 *\r\n")));
  EXPECT_EQ(StoredTexts(), (Texts{"1.d4 d5 *"}));
  EXPECT_EQ(games.Game(1).result, kNoResult);
  // The fault is met on the moves line, the fourth after two empty lines and the tag line, with no
  // game stored yet.
  EXPECT_EQ(console.Transcript(), Place(4, 0) + Notice("Too much game text preceding terminator"));
}

TEST_F(GameFileReader, WhichLinesEndAGame) {
  ASSERT_TRUE(
      Open(Put("[Result \"1-0\"]\r\n1.e4 e5 1-0\r\n"
               "1.e4 Draw\n1.d4 DRAW\n1.c4 draw\n1.Nf3 (draw)\n"
               "1.f4 \xBD-\xBD\n1.b3 \xAB-\xBB\n1.g3 0-1\n1.b4 (1-0)\n1.d3 1-0]\n1.e3 *\n")));
  // Twelve lines give nine games. A result inside a tag does not end a game, nor does lower-case
  // draw without parentheses or 1-0 followed by a square bracket; such a line is joined to the
  // next one by a CR.
  EXPECT_EQ(StoredTexts(), (Texts{"[Result \"1-0\"]\r1.e4 e5 1-0", "1.e4 Draw", "1.d4 DRAW",
                                  "1.c4 draw\r1.Nf3 (draw)", "1.f4 \xBD-\xBD", "1.b3 \xAB-\xBB",
                                  "1.g3 0-1", "1.b4 (1-0)", "1.d3 1-0]\r1.e3 *"}));
  std::vector<ResultCode> results;
  for (std::int16_t k = 1; k <= games.Count(); ++k) {
    results.push_back(games.Game(k).result);
  }
  EXPECT_EQ(results, (std::vector<ResultCode>{1, 2, 2, 2, 2, 2, 3, 1, 0}));
}

TEST_F(GameFileReader, MoveOneMissingDropsTheGame) {
  ASSERT_TRUE(
      Open(Put("[Event \"a\"]\r\n1 e4 e5 1-0\r\n\r\n"
               "[Event \"b\"]\r\n1...e5 2.Nf3 0-1\r\n"
               "[Event \"c\"]\r\n1.d4 *\r\n")));
  EXPECT_EQ(StoredTexts(), (Texts{"[Event \"a\"]\r1 e4 e5 1-0", "[Event \"c\"]\r1.d4 *"}));
  EXPECT_EQ(games.Game(1).MoveText(), "1 e4 e5");
  EXPECT_EQ(console.Transcript(), Place(5, 1) + Notice("Move 1 not found"));
}

TEST_F(GameFileReader, FourThousandGamesShowTheNoticeAndTheRestIsNotRead) {
  std::string file;
  for (int k = 1; k <= MaxGames; ++k)
    file += "[Round \"" + std::to_string(k) + "\"]\r\n1.e4 1-0\r\n";
  ASSERT_TRUE(Open(Put(file)));
  EXPECT_EQ(games.Count(), 4000);
  EXPECT_EQ(games.Game(4000).text, "[Round \"4000\"]\r1.e4 1-0");
  const std::string notice = Notice("Games in file exceed 4000. Balance ignored.");
  // The notice appears although the file holds exactly 4000 games: reaching the limit is enough,
  // with no further game needed.
  EXPECT_EQ(console.Transcript(), notice);

  // A faulty game after the 4000th is never read, so it gives no notice.
  games.Clear();
  ASSERT_TRUE(Open(Put(file + "1...e5 0-1\r\n1.d4 1-0\r\n")));
  EXPECT_EQ(games.Count(), 4000);
  EXPECT_EQ(console.Transcript(), notice + notice);
}

TEST_F(GameFileReader, EveryNoticeIsFollowedByThePause) {
  ASSERT_TRUE(Open(Put("1...e5 1-0\r\n1.e4 1-0\r\n1.d4 e5\r\n")));
  EXPECT_EQ(console.Transcript(),
            Place(1, 0) + Notice("Move 1 not found") + Notice("Non-blank text follows last game"));
  // One pause is read for the dropped first game and one for the unfinished last line.
  EXPECT_EQ(console.ReadCount(), 2);
}

TEST_F(GameFileReader, QuitAtAPauseEndsTheProgramWithZero) {
  // The spaces around the q do not matter to the quit, but the transcript echoes the reply as
  // typed, hence the two spaces before the q below.
  console.AddReply(" q ");
  const std::string path = Put("1...e5 1-0\r\n1.e4 1-0\r\n");
  EXPECT_EQ(HaltCodeOf([&] { Open(path); }), 0);
  EXPECT_TRUE(console.Closed());
  EXPECT_EQ(console.Transcript(),
            Place(1, 0) + "\nMove 1 not found\n\n Press Enter to continue...  q \n");
}

TEST_F(GameFileReader, LongNamesOpenTheRightFileAndMessagesStayShort) {
  // The two names differ only after 200 equal characters, so a path cut short on the way to
  // opening could not pick out the second file.
  const std::string stem(200, 'n');
  Put("1.e4 1-0\r\n", stem + "1.pgn");
  const std::string second = Put("1.d4 1-0\r\n", stem + "2.pgn");
  ASSERT_TRUE(Open(second));
  EXPECT_EQ(StoredTexts(), (Texts{"1.d4 1-0"}));

  games.Clear();
  const std::string empty = Put("", stem + "3.pgn");
  EXPECT_FALSE(Open(empty));
  EXPECT_EQ(message.size(), 255u);
  // The message is held to 255 characters by shortening the path and keeping the ending: 5 + 226 +
  // 24 = 255.
  EXPECT_EQ(message, "File " + empty.substr(0, 226) + " does not hold any games");
  // The code's line stays short; the reason's line below names the whole file.
  EXPECT_FALSE(Open(empty + ".missing"));
  // Here the first line is simply cut at 255, losing its end, and the limit does not apply to the
  // line below it.
  EXPECT_EQ(message,
            ("I/O Result : " + ZeroPad(ENOENT, 3) + " Could not open " + empty + ".missing")
                    .substr(0, 255) +
                "\n" + empty + ".missing: No such file or directory");
}

}  // namespace
}  // namespace zorvex
