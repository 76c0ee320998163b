// Opening a file without its comments and variations, up to the copy that
// File > Open then opens: the cleaning of the real file, the console notice
// and its pause, and the ends of the program when no copy can be opened.

#include "ui/cleaned_open.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "collection/game_store.h"
#include "support/fake_windowing.h"
#include "support/halt_capture.h"
#include "support/scratch_folder.h"
#include "support/scripted_console.h"
#include "support/stored_games.h"
#include "text/text_file.h"

namespace zorvex::ui {
namespace {

using testing::FakeWindowing;
using testing::HaltCodeOf;
using testing::ScratchFolder;
using testing::ScriptedConsole;

// Five games: one kept with its clock comments, variation and glyph taken
// out, a bad move, one kept that is set up from a FEN, a game without moves,
// one kept as it is.
const std::string kAnnotated = ZORVEX_FIXTURES_DIR "/ui/annotated_games.pgn";

// Binary mode keeps the bytes as they are on disk, so a comparison of two results also shows
// changed line ends. A file that cannot be opened gives an empty string.
std::string Bytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// test goes on to read the file.
void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// Runs PrepareCleanedCopy on real files with a fake window system and a scripted console. gtest
// builds a new fixture object for each test, so transcript, messages and recorded cursors start
// afresh; within one test they add up over repeated calls to Prepare.
class CleanedOpenTest : public ::testing::Test {
 protected:
  // Prepares the copy; the exit code if the program ended.
  std::optional<int> Prepare(const std::string& fileName, const std::string& copyName) {
    return HaltCodeOf([&] {
      // The last argument does the cleaning. The real WriteCleanedCopy is wrapped rather than
      // replaced, so the tests meet its actual files and errors.
      PrepareCleanedCopy(fileName, copyName, windowing,
                         [&](const auto& file, const auto& copy, RunCounts* counts) {
                           // The cursor has to be noted in here: once PrepareCleanedCopy has
                           // returned it is the arrow again.
                           cursorsWhileCleaning.push_back(windowing.CurrentCursor());
                           return WriteCleanedCopy(file, copy, counts);
                         });
    });
  }

  // The games the reader stores from the copy, by their Event tags.
  static std::vector<std::string> EventsIn(const std::string& copyName) {
    DiskTextFile file;
    std::string message;
    std::vector<std::string> events;
    GameStore games;
    // A copy that does not open yields its message as the single entry, so the comparison in the
    // test fails with the reason in view.
    if (!testing::OpenGameFile(file, copyName, games, message)) return {message};
    // Games are numbered from 1, so the loop includes Count().
    for (std::int64_t n = 1; n <= games.Count(); ++n) {
      const std::string text(games.Game(n).text);
      // The searched text, from the bracket to the opening quote, is 8 characters long, so start
      // lands on the first character of the tag's value. This relies on each game having an Event
      // tag.
      const std::size_t start = text.find("[Event \"") + 8;
      events.push_back(text.substr(start, text.find('"', start) - start));
    }
    return events;
  }

  ScratchFolder folder;
  FakeWindowing windowing;
  ScriptedConsole console;
  std::vector<Cursor> cursorsWhileCleaning;
};

TEST_F(CleanedOpenTest, TellsWhatWasLeftOutPausesAndLeavesACopyOfTheKeptGames) {
  const std::string copy = folder.Path("copy.pgn");
  const std::string before = Bytes(kAnnotated);

  EXPECT_EQ(Prepare(kAnnotated, copy), std::nullopt);

  // Two of five games are lost and three stay. The bad move is listed under its game number, while
  // the game without moves is located by a line and a pair of neighbouring numbers.
  EXPECT_EQ(console.Transcript(),
            "\n"
            "2 of the 5 games of " +
                kAnnotated +
                " were left out\n"
                "\n"
                "1 has a move that cannot be read:\n"
                "Game 2: Bad move: (2.Qxf7)\n"
                "\n"
                "1 does not read as a game:\n"
                "Error in game text at or about Line 26, Game 3 or 4: Move 1 not found\n"
                "\n"
                " Press Enter to continue... \n");
  EXPECT_EQ(console.ReadCount(), 1);
  // A single entry shows that the cleaning ran once, and under the wait cursor.
  EXPECT_EQ(cursorsWhileCleaning, std::vector<Cursor>{Cursor::Wait});
  EXPECT_EQ(windowing.CurrentCursor(), Cursor::Arrow);
  EXPECT_TRUE(windowing.messages.empty());
  EXPECT_EQ(EventsIn(copy), (std::vector<std::string>{"Annotated", "Odds", "Plain"}));
  {
    DiskTextFile file;
    GameStore games;
    std::string message;
    ASSERT_TRUE(testing::OpenGameFile(file, copy, games, message)) << message;
    // A brace opens a PGN comment, and the first game had clock comments; none may survive in the
    // copy.
    EXPECT_EQ(games.Game(1).text.find('{'), std::string::npos);
  }
  // Only the copy may be written: the source keeps its bytes, and no temporary file stays behind
  // in the folder.
  EXPECT_EQ(Bytes(kAnnotated), before);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"copy.pgn"});
}

// The comment in the first game is taken out, but that alone causes neither a notice nor a pause.
TEST_F(CleanedOpenTest, SaysNothingWhenEveryGameIsKept) {
  const std::string file = folder.Path("plain.pgn");
  WriteFile(file, "[Event \"A\"]\n\n1. e4 {a comment} e5 1-0\n\n[Event \"B\"]\n\n1. d4 *\n");

  EXPECT_EQ(Prepare(file, folder.Path("copy.pgn")), std::nullopt);

  EXPECT_EQ(console.Transcript(), "");
  EXPECT_EQ(EventsIn(folder.Path("copy.pgn")), (std::vector<std::string>{"A", "B"}));
}

// The second game has no result to end it, so it counts as trailing text and not as a game left
// out. The notice therefore has no line of counts, yet the pause still follows.
TEST_F(CleanedOpenTest, TextAfterTheLastGameIsTheReadersNoticeAlone) {
  const std::string file = folder.Path("trailing.pgn");
  WriteFile(file, "[Event \"A\"]\n\n1. e4 e5 1-0\n\n[Event \"B\"]\n\n1. d4\n");

  EXPECT_EQ(Prepare(file, folder.Path("copy.pgn")), std::nullopt);

  EXPECT_EQ(console.Transcript(),
            "\nNon-blank text follows last game\n\n Press Enter to continue... \n");
}

// The space before the q must not matter. Quitting here is the user's choice, so the exit code is
// 0 and not the 999 of a failure, and no message box appears.
TEST_F(CleanedOpenTest, QAtThePauseEndsTheProgramWithZeroBeforeAnythingIsOpened) {
  console.AddReply(" q");
  EXPECT_EQ(Prepare(kAnnotated, folder.Path("copy.pgn")), 0);
  EXPECT_TRUE(console.Closed());
  EXPECT_TRUE(windowing.messages.empty());
}

// Each ends the program as a failed open does, the reason also in the
// console under what was shown before.
TEST_F(CleanedOpenTest, AFileOrACopyThatCannotBeOpenedEndsTheProgramWith999) {
  const std::string empty = folder.Path("empty.pgn");
  WriteFile(empty, "");
  const std::string unplayable = folder.Path("unplayable.pgn");
  WriteFile(unplayable, "[Event \"X\"]\n\n1. e4 e5 2. Ke3 1-0\n");
  // Just a name: the file is not created, and the check after the loop makes sure the failed open
  // did not create it either.
  const std::string missing = folder.Path("missing.pgn");
  const struct Case {
    const char* what;
    std::string file, copy, message;
    // Console text expected ahead of the error. Only the case whose single game is left out fills
    // it in: there the file is read and the notice with its pause shown before the lack of games
    // ends the program.
    std::string noticeBefore = {};
  } cases[] = {
      {"no such file", missing, folder.Path("c1.pgn"),
       "I/O Result : 002 Could not open " + missing + "\n" + missing +
           ": No such file or directory"},
      {"an empty file", empty, folder.Path("c2.pgn"), "File " + empty + " does not hold any games"},
      {"no game that replays", unplayable, folder.Path("c3.pgn"), "No games to get",
       "\n1 of the 1 games of " + unplayable +
           " was left out\n\n1 has a move that cannot be read:\nGame 1: Bad move: (2.Ke3)\n"
           "\n Press Enter to continue... \n"},
      {"a folder that is not there", kAnnotated, folder.Path("none/copy.pgn"),
       "Cannot write to folder " + folder.Path("none") + ": No such file or directory"},
      {"a full disk", kAnnotated, "/dev/full",
       "Cannot write to folder /dev: No space left on device"},
  };
  // /dev/full is the Linux device that refuses writes with "No space left on device", which gives
  // the full-disk case without filling a disk.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The transcript grows from case to case, so only the text past this length belongs to the
    // current one. The messages are cleared instead, so exactly one is expected each time.
    const std::size_t shown = console.Transcript().size();
    windowing.messages.clear();

    EXPECT_EQ(Prepare(c.file, c.copy), 999);

    EXPECT_EQ(console.Transcript().substr(shown), c.noticeBefore + "\n" + c.message + "\n");
    ASSERT_EQ(windowing.messages.size(), 1u);
    EXPECT_EQ(windowing.messages[0].text, c.message);
    EXPECT_EQ(windowing.messages[0].caption, "Error");
    EXPECT_EQ(windowing.messages[0].buttons, MessageButtons::Ok);
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(Bytes(empty), "");
}

// A game with a number is listed by it, so the line and the neighbouring game number can stay 0.
LeftOutGame Numbered(std::int64_t number) { return {number, 0, 0, "Bad move: (1.e5)"}; }

TEST(LeftOutNotice, ListsTheFirstGamesOfEachReasonAndCountsTheRest) {
  CleanedCopy copy;
  copy.read = true;
  copy.kept = 90;
  for (int n = 1; n <= 8; ++n) copy.LeaveOut(LeftOutReason::UnreadableMove, Numbered(n * 10));
  // Left out before the unplayable positions but listed after them: the notice has its own order
  // of reasons, whatever the order of these calls.
  copy.LeaveOut(LeftOutReason::OtherVariant, {96, 0, 0, "Variant not replayed: Atomic"});
  copy.LeaveOut(LeftOutReason::UnplayablePosition,
                {97, 0, 0, "Bad FEN (8/8/8/8/8/8/8/8 w - - 0 1): White has no king"});
  copy.LeaveOut(LeftOutReason::UnplayablePosition,
                {98, 0, 0, "Bad FEN (4k3/8/8/8/8/8/8/4K2K w): White has 2 kings"});
  copy.LeaveOut(LeftOutReason::NotAGame, {0, 4091, 201, "Move 1 not found"});
  copy.LeaveOut(LeftOutReason::NotAGame, {95, 0, 0, "Too much game text preceding terminator"});

  // The 13 is 8 + 1 + 2 + 2, and the 90 kept games bring the total to 103. A reason lists at most
  // five games, so of the eight unreadable moves five are named and "and 3 more" covers the rest.
  EXPECT_EQ(LeftOutNotice("x.pgn", copy),
            (std::vector<std::string>{
                "",
                "13 of the 103 games of x.pgn were left out",
                "",
                "8 have a move that cannot be read:",
                "Game 10: Bad move: (1.e5)",
                "Game 20: Bad move: (1.e5)",
                "Game 30: Bad move: (1.e5)",
                "Game 40: Bad move: (1.e5)",
                "Game 50: Bad move: (1.e5)",
                "and 3 more",
                "",
                "2 start from a position that cannot be played:",
                "Game 97: Bad FEN (8/8/8/8/8/8/8/8 w - - 0 1): White has no king",
                "Game 98: Bad FEN (4k3/8/8/8/8/8/8/4K2K w): White has 2 kings",
                "",
                "1 is a game of another variant, which Zorvex does not replay:",
                "Game 96: Variant not replayed: Atomic",
                "",
                "2 do not read as a game:",
                "Error in game text at or about Line 4091, Game 201 or 202: Move 1 not found",
                "Game 95: Too much game text preceding terminator",
            }));
  copy.LeaveOut(LeftOutReason::OtherVariant, {99, 0, 0, "Variant not replayed: Crazyhouse"});
  // Entry 15, counted from 0, is the variant heading: 0 to 2 are the total between blank lines, 3
  // to 9 the unreadable moves, 10 a blank, 11 to 13 the positions and 14 a blank. With a second
  // game the heading turns plural.
  EXPECT_EQ(LeftOutNotice("x.pgn", copy)[15],
            "2 are games of other variants, which Zorvex does not replay:");
}

// With nothing left out, not even the leading blank line or the total is returned.
TEST(LeftOutNotice, IsEmptyWhenEveryGameWasKept) {
  CleanedCopy copy;
  copy.read = true;
  copy.kept = 3;
  EXPECT_TRUE(LeftOutNotice("x.pgn", copy).empty());
}

}  // namespace
}  // namespace zorvex::ui
