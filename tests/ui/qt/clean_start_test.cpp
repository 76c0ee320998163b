// The whole program started on a file to open without its comments and
// variations: the notice in the real console before the grid appears, the
// copy in a private folder under the system's temporary folder, and that
// folder gone at every end of the program.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "resources/menu_resource.h"
#include "support/qt/clean_start_fixture.h"
#include "text/text_file.h"
#include "ui/cleaned_copy.h"

namespace zorvex::qt {
namespace {

namespace fs = std::filesystem;
namespace command = resources::command;
using testing::VisibleTopLevel;

// Five games: one kept with its clock comments, variation and glyph taken
// out, a bad move, one kept that is set up from a FEN, a game without moves,
// one kept as it is.
const std::string kAnnotated = ZORVEX_FIXTURES_DIR "/ui/annotated_games.pgn";

std::string Bytes(const fs::path& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The games of a saved file, each from the empty line before it, sorted.
std::vector<std::string> GamesOf(const std::string& bytes) {
  std::vector<std::string> games;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t next = bytes.find("\r\n\r\n[Event", at + 1);
    const std::size_t end = next == std::string::npos ? bytes.size() : next + 2;
    games.push_back(bytes.substr(at, end - at));
    at = end;
  }
  std::sort(games.begin(), games.end());
  return games;
}

using CleanStartTest = testing::CleanStartTest;

TEST_F(CleanStartTest, TheNoticeComesFirstThenTheGridOfTheKeptGamesAndFileExitTakesTheCopy) {
  app_.OpenCleanedAtStart(kAnnotated);
  QString atPause;
  std::vector<std::string> whileOpen, atHalt;
  std::string opened;
  fs::perms folderPermissions{};
  AnswerPause("", &atPause);
  script_
      .When([this] { return Listed(3); },
            [&] {
              whileOpen = PrivateFiles();
              opened = app_.Window().State().openFileName;
              folderPermissions = fs::status(fs::path(opened).parent_path()).permissions();
              app_.Frame().findChild<QAction*>(QStringLiteral("action24340"))->trigger();
            })
      .When([this] { return ConsoleMarkedInactive(); },
            [&] {
              atHalt = PrivateFiles();
              app_.Console().Window()->close();
            });

  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
  EXPECT_TRUE(atPause.contains(
      QString::fromStdString("2 of the 5 games of " + kAnnotated + " were left out")));
  EXPECT_TRUE(atPause.contains(QStringLiteral("Game 2: Bad move: (2.Qxf7)")));
  EXPECT_TRUE(atPause.endsWith(QStringLiteral(" Press Enter to continue... ")));
  EXPECT_EQ(GameEvents(), (std::vector<std::string>{"Annotated", "Odds", "Plain"}));
  ASSERT_EQ(whileOpen.size(), 2u);  // the private folder and the copy in it
  EXPECT_EQ(fs::path(whileOpen[1]), fs::path(whileOpen[0]) / "annotated_games.pgn");
  EXPECT_EQ(fs::path(opened), fs::path(temporary_.Folder()) / whileOpen[1]);
  EXPECT_EQ(folderPermissions & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(atHalt.empty());
  EXPECT_TRUE(PrivateFiles().empty());
  EXPECT_EQ(exits_, std::vector<int>{0});
}

TEST_F(CleanStartTest, SaveMarkedWritesTheCleanedGamesWhereTheUserChooses) {
  app_.OpenCleanedAtStart(kAnnotated);
  const std::string saved = scratch_.Path("marked.pgn");
  std::string copy, dialogFolder;
  AnswerPause("");
  script_
      .When([this] { return Listed(3); },
            [&] {
              copy = Bytes(app_.Window().State().openFileName);
              app_.Window().Command(command::kMarkAll);
              QTimer::singleShot(0, [this] { app_.Window().Command(command::kSaveMarked); });
            })
      .When([] { return VisibleTopLevel<QFileDialog>() != nullptr; },
            [&] {
              QFileDialog& dialog = *VisibleTopLevel<QFileDialog>();
              dialogFolder = dialog.directory().absolutePath().toStdString();
              dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                  ->setText(QString::fromStdString(saved));
              static_cast<QDialog&>(dialog).accept();
            })
      .When([&] { return fs::exists(saved); }, [this] { app_.Frame().close(); })
      .When([this] { return ConsoleMarkedInactive(); },
            [this] { app_.Console().Window()->close(); });

  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
  // In the order shown, which the sort on opening gave.
  EXPECT_EQ(GamesOf(Bytes(saved)), GamesOf(copy));
  EXPECT_EQ(Bytes(saved).find('{'), std::string::npos);
  EXPECT_NE(dialogFolder.rfind(temporary_.Folder(), 0), 0u) << dialogFolder;
}

TEST_F(CleanStartTest, QAtThePauseEndsTheProgramWithZeroAndTakesTheCopy) {
  app_.OpenCleanedAtStart(kAnnotated);
  AnswerPause("q");
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(app_.Window().State().fileOpen, false);
  EXPECT_TRUE(PrivateFiles().empty());
  EXPECT_EQ(exits_, std::vector<int>{0});
}

// Before the message loop runs: the pause still waits for its answer, and
// then the program ends.
TEST_F(CleanStartTest, TheWindowClosedAtThePauseEndsTheProgramWithZeroAndTakesTheCopy) {
  app_.OpenCleanedAtStart(kAnnotated);
  script_.When([this] { return ConsoleReading(); }, [this] { app_.Frame().close(); });
  AnswerPause("");
  script_.When([this] { return ConsoleMarkedInactive(); },
               [this] { app_.Console().Window()->close(); });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
  EXPECT_FALSE(app_.Window().State().fileOpen);
  EXPECT_TRUE(PrivateFiles().empty());
}

// A failed open: the message box, then the halt with 999, which waits for
// the console; the copy is gone by then.
TEST_F(CleanStartTest, AFileWithoutAGameThatReplaysEndsWith999AndTakesTheCopy) {
  const std::string file = scratch_.Path("unplayable.pgn");
  std::ofstream(file) << "[Event \"X\"]\n\n1. e4 e5 2. Ke3 1-0\n";
  app_.OpenCleanedAtStart(file);
  QString shown;
  std::vector<std::string> atHalt{"not reached"};
  AnswerPause("");
  script_.When([] { return VisibleTopLevel<QMessageBox>() != nullptr; },
               [&] {
                 shown = VisibleTopLevel<QMessageBox>()->text();
                 VisibleTopLevel<QMessageBox>()->accept();
               });
  script_.When([this] { return ConsoleMarkedInactive(); },
               [&] {
                 atHalt = PrivateFiles();
                 app_.Console().Window()->close();
               });

  EXPECT_EQ(Run(), 999);
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(shown, QStringLiteral("No games to get"));
  EXPECT_TRUE(atHalt.empty());
  EXPECT_EQ(exits_, std::vector<int>{999});
}

TEST_F(CleanStartTest, ATemporaryFolderThatCannotBeWrittenIsNamed) {
  const std::string none = scratch_.Path("none");
  qputenv("TMPDIR", QByteArray::fromStdString(none));
  app_.OpenCleanedAtStart(kAnnotated);
  QString shown;
  script_.When([] { return VisibleTopLevel<QMessageBox>() != nullptr; },
               [&] {
                 shown = VisibleTopLevel<QMessageBox>()->text();
                 VisibleTopLevel<QMessageBox>()->accept();
               });
  script_.When([this] { return ConsoleMarkedInactive(); },
               [this] { app_.Console().Window()->close(); });

  EXPECT_EQ(Run(), 999);
  EXPECT_TRUE(script_.Done());
  EXPECT_TRUE(shown.startsWith(QString::fromStdString("Cannot write to folder " + none + ": ")))
      << shown.toStdString();
  EXPECT_GT(shown.size(), static_cast<qsizetype>(("Cannot write to folder " + none + ": ").size()));
  EXPECT_FALSE(fs::exists(none));
}

// The game-text limit applies to the cleaned game: an annotated game far
// longer than the reader stores is listed when its moves fit.
TEST_F(CleanStartTest, AnAnnotatedGameOfTwentyThousandCharactersIsListed) {
  const std::string file = scratch_.Path("long.pgn");
  {
    std::ofstream out(file);
    out << "[Event \"Long\"]\n\n1. e4 {" << std::string(20000, 'x') << "} e5 2. Nf3 1-0\n";
  }
  ASSERT_GT(fs::file_size(file), 20000u);
  app_.OpenCleanedAtStart(file);
  script_.When([this] { return Listed(1); }, [this] { app_.Frame().close(); });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(app_.Window().State().list.Row(1).plyCount, 3);
  EXPECT_EQ(app_.Console().Window(), nullptr);  // nothing to tell
}

TEST_F(CleanStartTest, APlainOpenMakesNoCopy) {
  app_.OpenAtStart(testing::kThreeGames);
  std::vector<std::string> whileOpen{"not reached"};
  script_.When([this] { return Loaded(); },
               [&] {
                 whileOpen = PrivateFiles();
                 app_.Frame().close();
               });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(whileOpen.empty());
  EXPECT_EQ(app_.Window().State().openFileName, testing::kThreeGames);
}

// Criteria with --clean choose among the cleaned games, numbered as in the
// copy.
TEST_F(CleanStartTest, CriteriaChooseAmongTheCleanedGames) {
  Criteria criteria;
  std::string message;
  ASSERT_TRUE(AddCriterion(criteria, "--moves", "1.e4 e5", message)) << message;
  app_.SelectAtStart(criteria);
  app_.OpenCleanedAtStart(kAnnotated);
  AnswerPause("");
  std::optional<SelectionCounts> counts;
  script_
      .When([this] { return Listed(1); },
            [&] {
              counts = app_.Window().State().list.selection;
              app_.Frame().findChild<QAction*>(QStringLiteral("action24340"))->trigger();
            })
      .When([this] { return ConsoleMarkedInactive(); },
            [this] { app_.Console().Window()->close(); });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(GameEvents(), std::vector<std::string>{"Annotated"});
  ASSERT_TRUE(counts.has_value());
  EXPECT_EQ(counts->chosen, 1);
  EXPECT_EQ(counts->gamesRead, 3);
  EXPECT_TRUE(PrivateFiles().empty());
}

// The dialog's "without comments and variations" cleans the file into the
// private folder first, as --clean does.
TEST_F(CleanStartTest, TheDialogsCleanReadingOpensTheCleanedGames) {
  std::vector<std::string> whileOpen;
  script_
      .When([this] { return app_.Frame().isVisible(); },
            [this] {
              QTimer::singleShot(0, [this] { app_.Window().Command(command::kOpenSelection); });
            })
      .When(
          [] { return VisibleTopLevel<QDialog>() != nullptr; },
          [] {
            QDialog& dialog = *VisibleTopLevel<QDialog>();
            dialog.findChild<QLineEdit*>(QStringLiteral("fileName"))
                ->setText(QString::fromStdString(kAnnotated));
            dialog.findChild<QLineEdit*>(QStringLiteral("moves"))->setText(QStringLiteral("1.d4"));
            dialog.findChild<QCheckBox*>(QStringLiteral("clean"))->setChecked(true);
            dialog.accept();
          });
  AnswerPause("");
  script_
      .When([this] { return Listed(1); },
            [&] {
              whileOpen = PrivateFiles();
              app_.Frame().findChild<QAction*>(QStringLiteral("action24340"))->trigger();
            })
      .When([this] { return ConsoleMarkedInactive(); },
            [this] { app_.Console().Window()->close(); });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(GameEvents(), std::vector<std::string>{"Plain"});
  ASSERT_EQ(whileOpen.size(), 2u);
  EXPECT_EQ(fs::path(whileOpen[1]), fs::path(whileOpen[0]) / "1-annotated_games.pgn");
  EXPECT_TRUE(PrivateFiles().empty());
}

// A cleaning that has begun its copy and goes on until the user stops it
// (its reading then fails), at most a minute, and then ends as usual.
ui::CleanedCopy CleaningUntilStopped(const std::string& file, const std::string& copy,
                                     RunCounts* counts) {
  std::ofstream(copy) << "[Event \"begun\"]\n";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (std::chrono::steady_clock::now() < deadline) {
    DiskTextFile reading;
    if (reading.OpenForReading(file).Code() == kIOReadStopped) break;
    static_cast<void>(reading.Close());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return ui::WriteCleanedCopy(file, copy, counts);
}

TEST_F(CleanStartTest, CancelDuringTheCleaningOpensNothingAndLeavesNoCopy) {
  app_.OpenCleanedAtStart(kAnnotated, CleaningUntilStopped);
  std::vector<std::string> atCancel;
  script_
      .When([] { return VisibleTopLevel<QProgressDialog>() != nullptr; },
            [&] {
              QProgressDialog& dialog = *VisibleTopLevel<QProgressDialog>();
              EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Cleaning annotated_games.pgn"));
              atCancel = PrivateFiles();
              dialog.findChild<QPushButton*>()->click();
            })
      .When(
          [this] {
            return VisibleTopLevel<QProgressDialog>() == nullptr && app_.Frame().isVisible() &&
                   !app_.Frame().Client().PaintPending();
          },
          [&] {
            EXPECT_FALSE(app_.Window().State().fileOpen);
            EXPECT_EQ(app_.Window().State().list.state.count, 0);
            // The private folder alone: the copy has gone.
            EXPECT_EQ(PrivateFiles().size(), 1u);
            app_.Frame().close();
          });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(atCancel.size(), 2u);  // the private folder and the copy being written
  EXPECT_TRUE(app_.Console().Window() == nullptr || !app_.Console().Window()->isVisible());
  EXPECT_TRUE(PrivateFiles().empty());
  EXPECT_EQ(exits_, std::vector<int>{0});
}

}  // namespace
}  // namespace zorvex::qt
