// What the program remembers between runs, in its settings file: every test
// here runs with a configuration folder of its own (the Qt tests' main()
// gives each test a new one), never the user's.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "support/game_files.h"
#include "support/qt/running_program_fixture.h"
#include "support/scratch_folder.h"
#include "ui/main_window.h"
#include "ui/qt/qt_settings_store.h"
#include "ui/window_memory.h"

namespace zorvex::qt {
namespace {

namespace fs = std::filesystem;

// Read from the environment at each call, so it follows what was last set. An unset variable gives
// an empty string.
std::string ConfigurationFolder() { return qEnvironmentVariable("XDG_CONFIG_HOME").toStdString(); }

// Reads the whole file in binary mode, so the bytes are compared as they lie on disk. A file that
// does not open gives an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The menu's entries in order, with "-" for a separator, so that one list comparison checks texts,
// order and grouping.
QStringList ActionTexts(QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  return texts;
}

TEST(QtSettingsStore, KeepsValuesAndListsInTheConfigurationFolderAsTheyWere) {
  const std::string folder = ConfigurationFolder();
  ASSERT_FALSE(folder.empty());
  const std::string file = folder + "/zorvex/zorvex.conf";
  EXPECT_EQ(QtSettingsStore::FilePath().toStdString(), file);
  // Asking an unwritten store must not create its file, which the next line checks.
  EXPECT_TRUE(QtSettingsStore().Empty());
  EXPECT_FALSE(fs::exists(file));

  const std::string utf8 = "/games/M\xC3\xBCller & Co.pgn";
  // A byte E9 followed by "t" is no valid UTF-8 sequence, so a plain conversion to QString and
  // back would not return this name. File names must survive as bytes.
  const std::string latin1 = "/games/\xE9t\xE9.pgn";  // not UTF-8
  {
    // The block ends the writer's life before another store reads, so the values below cannot come
    // from the writing object.
    QtSettingsStore store;
    store.SetValue("sort/from", "10w");
    store.SetValue("dialogs/openFolder", latin1);
    store.SetList("recent/files", {utf8, latin1, "/games/third.pgn"});
    // Shorter than the list before it: if the new list were only written over the old one,
    // "/games/third.pgn" would still turn up when it is read back.
    store.SetList("recent/files", {utf8, latin1});
  }
  const QtSettingsStore again;
  EXPECT_FALSE(again.Empty());
  EXPECT_EQ(again.Value("sort/from"), "10w");
  EXPECT_EQ(again.Value("dialogs/openFolder"), latin1);
  // A missing value reads as nullopt, a missing list as an empty list.
  EXPECT_EQ(again.Value("sort/to"), std::nullopt);
  EXPECT_EQ(again.List("recent/files"), (std::vector<std::string>{utf8, latin1}));
  EXPECT_TRUE(again.List("nothing").empty());
  // A name that is UTF-8 is readable in the file.
  EXPECT_NE(Bytes(file).find("M\xC3\xBCller"), std::string::npos) << Bytes(file);

  // Another folder is followed at once.
  const testing::ScratchFolder other;
  // Changed within the running process, so a store that kept the path of its first use would still
  // find the old values here. Setting it back must bring them back too.
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(other.Folder()));
  EXPECT_TRUE(QtSettingsStore().Empty());
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder));
  EXPECT_FALSE(QtSettingsStore().Empty());
}

class RememberedSettingsTest : public testing::RunningProgramTest {
 protected:
  QMenu& FileMenu(QMainWindow& frame) {
    return *frame.menuBar()->findChild<QMenu*>(QStringLiteral("menuFile"));
  }
  static QMessageBox* MessageBox() { return testing::VisibleTopLevel<QMessageBox>(); }
  static QWidget* SortDialog() {
    // Any modal window can be the active one, so the object name decides. Other dialogs, or none,
    // give nullptr.
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->objectName() == QStringLiteral("SORT_DLG") ? modal : nullptr;
  }

  testing::ScratchFolder scratch_;
};

// The first run opens a file, drops two channels and changes the sort
// range; the next one starts with them and lists the file in the File menu.
TEST_F(RememberedSettingsTest, TheNextStartHasTheRecentFileTheSortSettingsAndTheColours) {
  const std::string games = scratch_.Path("three.pgn");
  fs::copy_file(testing::kThreeGames, games);
  app_.OpenAtStart(games);
  script_
      .When([this] { return Loaded(); },
            [this] {
              app_.Frame().findChild<QAction*>(QStringLiteral("action402"))->trigger();
              app_.Frame().findChild<QAction*>(QStringLiteral("action403"))->trigger();
              // Queued, so that this step returns before the sort dialog opens. The next step has
              // to run while the dialog is up.
              QTimer::singleShot(0, [this] {
                app_.Frame().findChild<QAction*>(QStringLiteral("action201"))->trigger();
              });
            })
      .When([] { return SortDialog() != nullptr && SortDialog()->isVisible(); },
            [] {
              QLineEdit* from = SortDialog()->findChild<QLineEdit*>(QStringLiteral("control101"));
              // With the old text selected, the typed "4b" replaces it instead of being added to
              // it.
              from->selectAll();
              QTest::keyClicks(from, QStringLiteral("4b"));
              SortDialog()->findChild<QPushButton*>(QStringLiteral("control1"))->click();
            })
      .When([] { return SortDialog() == nullptr; }, [this] { app_.Frame().close(); });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
  // The File menu's items as they were, then the file.
  EXPECT_EQ(ActionTexts(FileMenu(app_.Frame())),
            (QStringList{QStringLiteral("&Open..."), QStringLiteral("Open s&election..."),
                         QStringLiteral("Games &through this position"),
                         QStringLiteral("&Save marked"), QStringLiteral("Save marked &as..."),
                         QStringLiteral("-"), QStringLiteral("E&xit"), QStringLiteral("-"),
                         QStringLiteral("&1 ") + QString::fromStdString(games)}));

  // The next start's window.
  QtSettingsStore store;
  // A second window in the same process plays the next start. It shares nothing with app_ but the
  // settings file, from which Remember() has to restore the state.
  MainFrame frame([] {});
  QtWindowing windowing(frame);
  ui::MainWindow window(windowing);
  frame.SetEvents(&window);
  window.Remember(store);
  // Plies count both sides' moves: White's move n is ply 2n - 1 and Black's is 2n, so "4b" is ply
  // 8.
  EXPECT_EQ(window.State().list.state.fromPly, 8);
  EXPECT_EQ(window.State().sortTransfer.fromText, "4b");
  EXPECT_TRUE(window.State().filters.dropGreen);
  EXPECT_TRUE(window.State().filters.dropRed);
  // Blue was not touched in the first run, so it shows that the three switches are stored
  // separately.
  EXPECT_FALSE(window.State().filters.dropBlue);
  frame.show();
  QAction* recent = frame.findChild<QAction*>(QStringLiteral("action24351"));
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->text(), QStringLiteral("&1 ") + QString::fromStdString(games));
  recent->trigger();
  EXPECT_EQ(window.State().openFileName, games);
  EXPECT_EQ(window.State().list.state.count, 3);
  // The frame is declared before the window and so outlives it. Detaching it here keeps it from
  // holding a pointer to a destroyed window.
  frame.SetEvents(nullptr);
}

// Nothing stored: the start on a file is the program's start as always, and
// it stores the file alone.
TEST_F(RememberedSettingsTest, AStartOnAFileWithoutSettingsIsAsAlways) {
  const std::string games = scratch_.Path("three.pgn");
  fs::copy_file(testing::kThreeGames, games);
  app_.OpenAtStart(games);
  // Taken before Run(), because opening the file adds a separator and an entry to this menu.
  const QStringList fileMenuAtStart = ActionTexts(FileMenu(app_.Frame()));
  script_.When([this] { return Loaded(); }, [this] { app_.Frame().close(); });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(fileMenuAtStart,
            (QStringList{QStringLiteral("&Open..."), QStringLiteral("Open s&election..."),
                         QStringLiteral("Games &through this position"),
                         QStringLiteral("&Save marked"), QStringLiteral("Save marked &as..."),
                         QStringLiteral("-"), QStringLiteral("E&xit")}));
  const ui::MainWindowState& state = app_.Window().State();
  // The default range in both forms: "1w" is ply 1, and "28b" is ply 2 * 28 = 56.
  EXPECT_EQ(state.sortTransfer.fromText, "1w");
  EXPECT_EQ(state.sortTransfer.toText, "28b");
  EXPECT_EQ(state.list.state.fromPly, 1);
  EXPECT_EQ(state.list.state.toPly, 56);
  EXPECT_TRUE(state.list.state.sortOnOpen);
  EXPECT_FALSE(state.list.state.sortBack);
  EXPECT_TRUE(state.filters.fullColours);
  EXPECT_EQ(state.list.state.cellWidth, 9);
  const QtSettingsStore store;
  EXPECT_EQ(store.List("recent/files"), std::vector<std::string>{games});
  // The defaults checked above must not be written out: a setting nobody changed stays absent from
  // the store.
  EXPECT_EQ(store.Value("sort/from"), std::nullopt);
  EXPECT_EQ(store.Value("colors/dropBlue"), std::nullopt);
}

TEST(RecentFiles, AMissingOneIsSaidAndLeavesTheMenu) {
  const testing::ScratchFolder scratch;
  const std::string gone = scratch.Path("gone & lost.pgn");
  QtSettingsStore store;
  // The file is only listed, never created, so choosing it has to fail.
  store.SetList("recent/files", {gone});
  MainFrame frame([] {});
  QtWindowing windowing(frame);
  ui::MainWindow window(windowing);
  frame.SetEvents(&window);
  window.Remember(store);
  frame.show();
  QAction* recent = frame.findChild<QAction*>(QStringLiteral("action24351"));
  ASSERT_NE(recent, nullptr);
  // Qt takes a single ampersand in an action's text as the mark of a shortcut letter, so the one
  // in the file name must be doubled. The folder is put in as it is, which holds only while its
  // path has no ampersand.
  EXPECT_EQ(recent->text(), QStringLiteral("&1 ") + QString::fromStdString(scratch.Folder()) +
                                QStringLiteral("/gone && lost.pgn"));

  std::string said;
  testing::UiScript script;
  // Set up before the trigger, because trigger() comes back only after the message box is
  // answered. That is why Done() can be checked right behind it.
  script.When([] { return testing::VisibleTopLevel<QMessageBox>() != nullptr; },
              [&said] {
                QMessageBox* box = testing::VisibleTopLevel<QMessageBox>();
                said = box->text().toStdString();
                box->button(QMessageBox::Ok)->click();
              });
  recent->trigger();
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(said, "Cannot find the file " + gone + "\nIt is taken off the list of recent files.");
  EXPECT_FALSE(window.State().fileOpen);
  // Deferred deletions wait for an event loop, and the test runs none at this level. They are
  // delivered by hand, or findChild() could still find an action that is already on its way out.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frame.findChild<QAction*>(QStringLiteral("action24351")), nullptr);
  // Five commands, a separator and Exit: the separator above the recent files has gone with the
  // last of them.
  EXPECT_EQ(ActionTexts(*frame.menuBar()->findChild<QMenu*>(QStringLiteral("menuFile"))).size(), 7);
  EXPECT_TRUE(store.List("recent/files").empty());
  frame.SetEvents(nullptr);
}

TEST_F(RememberedSettingsTest, TheFirstStartOffersTheSampleCollectionOnce) {
  // Called before Run(), so the question has to be answered by the script from inside the event
  // loop.
  app_.OfferSampleAtStart();
  std::string asked;
  script_
      .When([] { return MessageBox() != nullptr; },
            [&asked] {
              asked = MessageBox()->text().toStdString();
              MessageBox()->button(QMessageBox::Ok)->click();
            })
      .When([this] { return app_.Window().State().list.state.count > 0; },
            [this] { app_.Frame().close(); });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(asked,
            "Welcome to Zorvex. Open the sample collection that comes with it, "
            "openings-and-classics.pgn?\nAny other PGN file opens with File > Open.");
  const std::string opened = app_.Window().State().openFileName;
  EXPECT_EQ(fs::path(opened).filename(), "openings-and-classics.pgn");
  // Name and contents are compared, not the folder, so the opened file may be a copy of the
  // bundled one.
  EXPECT_EQ(Bytes(opened), Bytes(testing::BundledSample()));
  EXPECT_EQ(QtSettingsStore().List("recent/files"), std::vector<std::string>{opened});

  // Once: the next first start is none.
  MainFrame frame([] {});
  QtWindowing windowing(frame);
  ui::MainWindow window(windowing);
  QtSettingsStore store;
  window.Remember(store);
  // The store now holds what the first run left, and Remember() has read it. No script waits here
  // to answer a question, so the offer has to return without asking.
  window.OfferSample(opened);
  EXPECT_FALSE(window.State().fileOpen);
}

}  // namespace
}  // namespace zorvex::qt
