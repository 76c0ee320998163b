// The whole program opening compressed and long files: a .pgn.gz shows the
// grid of its plain file, Cancel on the progress dialog leaves the window as
// it was, and a small file opens without a dialog.

#include "ui/qt/progress_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "resources/menu_resource.h"
#include "support/game_files.h"
#include "support/halt_capture.h"
#include "support/qt/running_program_fixture.h"
#include "support/qt/ui_script.h"
#include "support/scratch_folder.h"
#include "ui/load_games.h"
#include "ui/qt/zorvex_app.h"

namespace zorvex::qt {
namespace {

using namespace std::chrono_literals;
using testing::VisibleTopLevel;
namespace command = resources::command;

// Single quotes keep a path with blanks or other shell characters one word. The word must not
// contain a single quote itself.
std::string Quoted(const std::string& word) { return "'" + word + "'"; }

// Counts the progress dialogs shown.
class ProgressDialogsShown final : public QObject {
 public:
  // A filter on the application object sees the events of all widgets, so the dialog need not
  // exist yet when counting starts.
  ProgressDialogsShown() { qApp->installEventFilter(this); }
  ~ProgressDialogsShown() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(object) != nullptr) {
      ++count;
    }
    // False lets the event go on to its receiver; the count must not change how the program
    // behaves.
    return false;
  }
};

// The program, its progress dialog due as soon as a reading starts.
class ProgressWindowTest : public testing::RunningProgramTest {
 protected:
  // The zero delay replaces the usual wait before the dialog appears, so a test need not depend on
  // how fast the machine reads.
  ProgressWindowTest()
      : RunningProgramTest([](const std::string& name, GameList& list, ui::Windowing& windowing) {
          return ui::LoadGamesWithProgress(name, list, windowing, 0ms);
        }) {}

  // The name alone is not enough: the progress dialog must be gone and no paint may be pending, or
  // Image() could catch the grid of the previous file.
  bool Shown(std::string_view fileName) {
    const ui::MainWindowState& state = app_.Window().State();
    return state.fileOpen && state.openFileName == fileName &&
           VisibleTopLevel<QProgressDialog>() == nullptr && !app_.Frame().Client().PaintPending();
  }
  // A deep copy, so painting the next file cannot change a picture kept for comparison.
  QImage Image() { return app_.Frame().Client().Image().copy(); }

  // File > Open, once the present step has acted.
  void OpenLater() {
    // The command opens a file dialog and waits for its answer. Started from the event loop
    // instead of inside the step, it lets the step finish, so that the script can go on to answer
    // that dialog.
    QTimer::singleShot(0, [this] { app_.Window().Command(command::kOpen); });
  }
  // The next step: the open dialog answered with the name.
  void AnswerOpenDialog(const std::string& fileName) {
    script_.When([] { return VisibleTopLevel<QFileDialog>() != nullptr; },
                 [fileName] {
                   QFileDialog& dialog = *VisibleTopLevel<QFileDialog>();
                   dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                       ->setText(QString::fromStdString(fileName));
                   // QFileDialog makes accept() protected, while it is public in QDialog; the cast
                   // reaches the same virtual function.
                   static_cast<QDialog&>(dialog).accept();
                 });
  }

  zorvex::testing::ScratchFolder folder_;
};

// The plain file is opened first, and its picture and game count are kept as the measure for the
// compressed one. Both are opened by the same run of the program, so window size and fonts cannot
// differ between the pictures.
TEST_F(ProgressWindowTest, AGzipOfTheSampleShowsTheGridOfThePlainFile) {
  const std::string sample = zorvex::testing::BundledSample();
  const std::string gz = folder_.Path("sample.pgn.gz");
  ASSERT_EQ(std::system(("gzip -c " + Quoted(sample) + " > " + Quoted(gz)).c_str()), 0);
  QImage plain;
  std::int16_t plainCount = 0;
  app_.OpenAtStart(sample);
  script_.When([&] { return Shown(sample); },
               [&] {
                 plain = Image();
                 plainCount = app_.Window().State().list.state.count;
                 OpenLater();
               });
  AnswerOpenDialog(gz);
  script_.When([&] { return Shown(gz); },
               [&] {
                 // Guards the comparison below: two empty or nearly empty lists would also be
                 // equal.
                 EXPECT_GT(plainCount, 200);
                 EXPECT_EQ(app_.Window().State().list.state.count, plainCount);
                 EXPECT_TRUE(Image() == plain) << "the grid of the .gz differs";
                 // Closing the main window is what ends Run().
                 app_.Frame().close();
               });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
}

TEST_F(ProgressWindowTest, CancelLeavesTheWindowAsItWas) {
  // A long reading: many blank lines before the games, compressed.
  const std::string sample = zorvex::testing::BundledSample();
  const std::string slow = folder_.Path("slow.pgn.gz");
  // The 200,000,000 line breaks shrink to a small file but still have to be read one after
  // another, which leaves time to see the dialog and press Cancel. The doubled backslashes reach
  // tr as single ones.
  ASSERT_EQ(std::system(("(head -c 200000000 /dev/zero | tr '\\0' '\\n'; cat " + Quoted(sample) +
                         ") | gzip -1 > " + Quoted(slow))
                            .c_str()),
            0);
  QImage before;
  std::int16_t count = 0;
  app_.OpenAtStart(testing::kThreeGames);
  script_.When([&] { return Shown(testing::kThreeGames); },
               [&] {
                 before = Image();
                 count = app_.Window().State().list.state.count;
                 OpenLater();
               });
  AnswerOpenDialog(slow);
  script_.When([] { return VisibleTopLevel<QProgressDialog>() != nullptr; },
               [] {
                 QProgressDialog& dialog = *VisibleTopLevel<QProgressDialog>();
                 EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Opening slow.pgn.gz"));
                 EXPECT_TRUE(dialog.labelText().contains(QStringLiteral(" MB of ")))
                     << dialog.labelText().toStdString();
                 // Cancel is the only button of a progress dialog, so the search needs no name.
                 dialog.findChild<QPushButton*>()->click();
               });
  // This condition already holds before the slow file is opened. It means "after the cancel" only
  // because the step before it must have run first.
  script_.When(
      [&] {
        return VisibleTopLevel<QProgressDialog>() == nullptr &&
               !app_.Frame().Client().PaintPending();
      },
      [&] {
        const ui::MainWindowState& state = app_.Window().State();
        EXPECT_TRUE(state.fileOpen);
        EXPECT_EQ(state.list.state.count, count);
        // Still the three games of the first file; nothing read from the slow one before the
        // cancel may remain in the list.
        EXPECT_EQ(state.list.games.Count(), 3);
        EXPECT_TRUE(Image() == before) << "the grid changed";
        // The progress dialog held the main window while it was up, so it must be usable again.
        EXPECT_TRUE(app_.Frame().isEnabled());
        app_.Frame().close();
      });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
}

using SmallFileTest = testing::RunningProgramTest;

// This fixture is the plain one, without the zero delay, so the program's own wait before showing
// the dialog applies.
TEST_F(SmallFileTest, OpensWithoutAProgressDialog) {
  // Created before Run(), so a dialog that flashed up only briefly would be counted too.
  const ProgressDialogsShown dialogs;
  app_.OpenAtStart(testing::kThreeGames);
  script_.When([this] { return Loaded(); }, [this] { app_.Frame().close(); });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(dialogs.count, 0);
}

}  // namespace
}  // namespace zorvex::qt
