// The windowing operations on the real main window.

#include "ui/qt/qt_windowing.h"

#include <gtest/gtest.h>

#include <vector>

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "recording_events.h"
#include "resources/dialog_templates.h"
#include "shown_frame.h"
#include "support/qt/ui_script.h"
#include "ui/qt/program_text.h"

namespace zorvex::qt {
namespace {

using testing::RecordingEvents;
using testing::UiScript;
using testing::VisibleTopLevel;

// Types a name into the file dialog's name field, as a user does. (Its
// selectFile leaves the field as it is while the field has the focus, which
// depends on when the window became active.)
void TypeFileName(QFileDialog& dialog, const QString& name) {
  // The object name belongs to the file dialog that Qt draws itself; a native dialog of the
  // platform would have no such child.
  dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
}

class QtWindowingTest : public testing::ShownFrameTest {
 protected:
  UiScript script_;
};

TEST_F(QtWindowingTest, MessageBoxesShowTextCaptionAndButtonsWithoutIcon) {
  // The fields from shown on say which buttons must appear, which one the script presses and what
  // ShowMessage must then return.
  struct Case {
    const char* text;
    const char* caption;
    MessageButtons buttons;
    QMessageBox::StandardButtons shown;
    QMessageBox::StandardButton press;
    MessageAnswer answer;
  } cases[] = {
      {"File must be opened first", "Note", MessageButtons::Ok, QMessageBox::Ok, QMessageBox::Ok,
       MessageAnswer::Ok},
      {"Overwrite existing marked.pgn?", "Note", MessageButtons::OkCancel,
       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, MessageAnswer::Cancel},
      {"Overwrite existing r\xC3\xA9sum\xC3\xA9.pgn?", "Note", MessageButtons::OkCancel,
       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, MessageAnswer::Ok},
      {"Cannot write to file \x93x\x94", "Error", MessageButtons::Ok, QMessageBox::Ok,
       QMessageBox::Ok, MessageAnswer::Ok},
  };
  for (const Case& c : cases) {
    QString text, caption;
    QMessageBox::StandardButtons buttons;
    // Starts as an icon that is not expected, so the check below fails if the step did not run.
    QMessageBox::Icon icon = QMessageBox::Warning;
    // A new script for each case, so no step is left over to act on the next box.
    UiScript script;
    script.When([] { return VisibleTopLevel<QMessageBox>() != nullptr; },
                [&] {
                  QMessageBox& box = *VisibleTopLevel<QMessageBox>();
                  text = box.text();
                  caption = box.windowTitle();
                  buttons = box.standardButtons();
                  icon = box.icon();
                  // The click ends the wait inside ShowMessage, so all that is to be checked has
                  // to be copied out of the box before it.
                  box.button(c.press)->click();
                });
    EXPECT_EQ(windowing_.ShowMessage(c.text, c.caption, c.buttons), c.answer) << c.text;
    EXPECT_TRUE(script.Done());
    // The texts are 8-bit: one case holds é in UTF-8 and another the curly quotes of Windows-1252.
    // The box must show both through the same conversion as other program text.
    EXPECT_EQ(text, DisplayText(c.text));
    EXPECT_EQ(caption, QString::fromLatin1(c.caption));
    EXPECT_EQ(buttons, c.shown) << c.text;
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_TRUE(frame_.Client().PaintPending());  // uncovered when it closed
  }
}

// Each call hands back the cursor set by the call before, starting from the arrow, so a caller can
// put the old one back. The sequence Wait, Cross, Arrow therefore returns Arrow, Wait, Cross.
TEST_F(QtWindowingTest, SettingACursorReturnsTheOneBefore) {
  EXPECT_EQ(windowing_.SetCursor(ui::Cursor::Wait), ui::Cursor::Arrow);
  EXPECT_EQ(frame_.Client().cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(windowing_.SetCursor(ui::Cursor::Cross), ui::Cursor::Wait);
  EXPECT_EQ(frame_.Client().cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(windowing_.SetCursor(ui::Cursor::Arrow), ui::Cursor::Cross);
  EXPECT_EQ(frame_.Client().cursor().shape(), Qt::ArrowCursor);
}

// Whatever the build's look can see, it takes nothing: input waiting for the
// window reaches the logic after the look, once and as it was.
TEST_F(QtWindowingTest, LookingAtTheInputQueueTakesNothingFromIt) {
  // The events go to the native window's object, not to the widget, so they take Qt's normal way
  // from window to child widget. The handle exists because the frame has been shown.
  QWindow* window = frame_.windowHandle();
  // The point is (60, 4) in the client area but lies elsewhere in the frame. It is mapped outwards
  // here, and the delivery must map it back to {60, 4}.
  const QPointF at = frame_.Client().mapTo(&frame_, QPointF(60, 4));
  const QPointF global = frame_.mapToGlobal(at);
  events_.mouse.clear();
  // postEvent takes ownership of the event and leaves it in the queue until it is sent below.
  QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, at, at, global,
                                                      Qt::LeftButton, Qt::LeftButton, {}));
  // For a release, the set of buttons still held no longer contains the left one, hence NoButton.
  QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, at, at, global,
                                                      Qt::LeftButton, Qt::NoButton, {}));
  // The result is not checked, since it depends on the build. Looking twice shows that repeated
  // looks do not use up the input either.
  windowing_.LeftButtonWaiting();
  windowing_.LeftButtonWaiting();
  EXPECT_TRUE(events_.mouse.empty());
  // Only now does the queue run. Exactly one press and one release must arrive, in that order.
  QCoreApplication::sendPostedEvents(window);
  const std::vector<RecordingEvents::Mouse> delivered{{"left down", {60, 4}}, {"left up", {60, 4}}};
  EXPECT_EQ(events_.mouse, delivered);
}

TEST_F(QtWindowingTest, ClosingTheMainWindow) {
  windowing_.CloseMainWindow();
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(frame_.isVisible());
}

// A transfer record of the Sort Settings kind, with the calls it sees.
class SortHandler final : public ui::DialogHandler {
 public:
  void TransferIn(ui::DialogControls& controls) override {
    controls.SetText(101, from);
    controls.SetText(102, "28b");
    controls.SetChecked(105, true);
    // Off at the start, so that one click in the test turns it on and the change can be seen in
    // TransferOut.
    controls.SetChecked(106, false);
  }
  // Counts its calls, because a dialog that is cancelled must not get here and one closed with OK
  // must get here once.
  void TransferOut(const ui::DialogControls& controls) override {
    ++transfersOut;
    from = controls.Text(101);
    to = controls.Text(102);
    sortOnOpen = controls.Checked(105);
    sortBack = controls.Checked(106);
  }
  void ButtonPressed(std::int16_t id, ui::DialogControls& controls) override {
    pressed.push_back(id);
    // Changes a field while the dialog stays open. The record itself keeps its old value until
    // TransferOut.
    if (id == 104) controls.SetText(101, "1b");
  }

  std::string from = "1w", to;
  bool sortOnOpen = false, sortBack = false;
  int transfersOut = 0;
  std::vector<std::int16_t> pressed;
};

// The controls of a template dialog are found by object name, so 104 gives "control104". A dialog
// must be visible, since the result of the lookup is used without a check.
QWidget* Control(std::int16_t id) {
  return VisibleTopLevel<QDialog>()->findChild<QWidget*>(QStringLiteral("control%1").arg(id));
}
// For edit fields only: the cast gives null for any other kind of control.
QString EditText(std::int16_t id) { return qobject_cast<QLineEdit*>(Control(id))->text(); }

TEST_F(QtWindowingTest, TemplateDialogTransfersInOnOpenAndOutOnlyOnOk) {
  const resources::DialogTemplate& sort = *resources::FindDialogTemplate("SORT_DLG");
  // Both rounds make the same changes and differ only in the closing button, so any difference in
  // the record comes from OK or Cancel.
  for (const std::int16_t closeWith : {resources::kIdOk, resources::kIdCancel}) {
    SortHandler handler;
    QString fromShown, toShown, fromAfterStep;
    bool openAfterStep = false;
    UiScript script;
    script.When([] { return VisibleTopLevel<QDialog>() != nullptr; },
                [&] {
                  fromShown = EditText(101);
                  toShown = EditText(102);
                  // Button 104 runs ButtonPressed, which puts "1b" in field 101. The next two
                  // lines read the field and confirm that the dialog is still open.
                  QTest::mouseClick(Control(104), Qt::LeftButton);
                  fromAfterStep = EditText(101);
                  openAfterStep = VisibleTopLevel<QDialog>() != nullptr;
                  qobject_cast<QLineEdit*>(Control(102))->setText("35b");
                  // The point near the left edge hits the box itself. The default is the centre of
                  // the control, which may lie beyond the end of the label, where a click has no
                  // effect.
                  QTest::mouseClick(Control(106), Qt::LeftButton, {}, QPoint(5, 5));
                  QTest::mouseClick(Control(closeWith), Qt::LeftButton);
                });
    EXPECT_EQ(windowing_.RunDialog(sort, handler), closeWith);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(fromShown, QStringLiteral("1w"));
    EXPECT_EQ(toShown, QStringLiteral("28b"));
    // Neither the closing button nor the check box is reported to the handler, only 104.
    EXPECT_EQ(handler.pressed, std::vector<std::int16_t>{104});
    EXPECT_EQ(fromAfterStep, QStringLiteral("1b"));
    EXPECT_TRUE(openAfterStep);
    if (closeWith == resources::kIdOk) {
      EXPECT_EQ(handler.transfersOut, 1);
      EXPECT_EQ(handler.from, "1b");
      EXPECT_EQ(handler.to, "35b");
      // Set by TransferIn and not touched since, so it comes back unchanged; sortBack below was
      // turned on by the click.
      EXPECT_TRUE(handler.sortOnOpen);
      EXPECT_TRUE(handler.sortBack);
    } else {
      EXPECT_EQ(handler.transfersOut, 0);
      // The field showed "1b" when the dialog was cancelled, yet the record keeps what it had
      // before.
      EXPECT_EQ(handler.from, "1w");
    }
    EXPECT_TRUE(frame_.Client().PaintPending());  // uncovered when it closed
  }
}

TEST_F(QtWindowingTest, TemplateDialogOpensAtItsPlaceOverTheClientArea) {
  const resources::DialogTemplate& sort = *resources::FindDialogTemplate("SORT_DLG");
  // The base handler transfers nothing, which is enough here because only place and size matter.
  ui::DialogHandler nothing;
  QPoint offset;
  QSize size;
  UiScript script;
  script.When([] { return VisibleTopLevel<QDialog>() != nullptr; },
              [&] {
                QDialog& dialog = *VisibleTopLevel<QDialog>();
                // Measured from the top left corner of the client area, not of the frame, since
                // the template's place counts from there.
                offset = dialog.pos() - frame_.Client().mapToGlobal(QPoint(0, 0));
                size = dialog.size();
                // A rejected dialog must report the same id as its Cancel button.
                dialog.reject();
              });
  EXPECT_EQ(windowing_.RunDialog(sort, nothing), resources::kIdCancel);
  // 198, 97 and 94 x 86 dialog units: about two pixels a unit in any font.
  EXPECT_NEAR(offset.x() / 198.0, size.width() / 94.0, 0.05);
  // Pixels per unit of the offset must match those of the size. At two pixels a unit, a y offset
  // of 194 and a height of 172 both give 2: 194 / 97 and 172 / 86.
  EXPECT_NEAR(offset.y() / 97.0, size.height() / 86.0, 0.05);
  // Rules out a dialog left in the corner of the client area.
  EXPECT_GT(offset.x(), 0);
}

TEST_F(QtWindowingTest, TheOpenDialogStartsOnItsFilterAndMatchesAnyCase) {
  QTemporaryDir folder;
  // Six of these eight names match: the plain ending in any case and the compressed forms. The
  // text file is left out, and so is its .gz, because a compressed ending alone is not enough.
  for (const char* name : {"lower.pgn", "UPPER.PGN", "Mixed.Pgn", "notes.txt", "twic.pgn.gz",
                           "db.PGN.ZST", "week.Zip", "notes.txt.gz"}) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QStringList listed;
  QString filter;
  UiScript script;
  script.When(
      [&] {
        QFileDialog* dialog = VisibleTopLevel<QFileDialog>();
        if (dialog == nullptr) return false;
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        // The file model fills its list in the background, so the step waits for six rows. Stray
        // extra files would still be caught by the comparison of the names.
        return view != nullptr && view->model()->rowCount(view->rootIndex()) >= 6;
      },
      [&] {
        QFileDialog& dialog = *VisibleTopLevel<QFileDialog>();
        filter = dialog.selectedNameFilter();
        auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
          // Rows count from the view's root index, the folder shown, not from the top of the
          // model's tree.
          listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
        }
        TypeFileName(dialog, QStringLiteral("Mixed.Pgn"));
        static_cast<QDialog&>(dialog).accept();  // what the Open button does
      });
  // The name is used both ways: folder and pattern go in, the chosen file comes out. encodeName
  // gives the bytes that the system uses for file names, which is also how the result is compared.
  std::string name = QFile::encodeName(folder.path()).toStdString() + "/*.PGN";
  ASSERT_TRUE(windowing_.RunOpenDialog(name));
  // The sort makes the comparison independent of the view's order. It goes by character code, so
  // capitals come before small letters.
  listed.sort();
  EXPECT_EQ(listed, QStringList({"Mixed.Pgn", "UPPER.PGN", "db.PGN.ZST", "lower.pgn", "twic.pgn.gz",
                                 "week.Zip"}));
  EXPECT_TRUE(filter.startsWith(QStringLiteral("*.PGN"))) << filter.toStdString();
  EXPECT_EQ(name, QFile::encodeName(folder.filePath("Mixed.Pgn")).toStdString());
}

TEST_F(QtWindowingTest, TheSaveDialogProposesTheNameAndGivesBackAWholeOne) {
  QTemporaryDir folder;
  // Ninety letters already make the name longer than 80 bytes, and the é shows that characters
  // outside ASCII survive. The size check below confirms that nothing was cut.
  const QString longName =
      folder.filePath(QString(90, QLatin1Char('m')) + QString::fromUtf8("é.pgn"));
  QString proposed;
  UiScript script;
  script.When([] { return VisibleTopLevel<QFileDialog>() != nullptr; },
              [&] {
                QFileDialog& dialog = *VisibleTopLevel<QFileDialog>();
                // Read before the new name is typed over it.
                proposed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                TypeFileName(dialog, longName);
                static_cast<QDialog&>(dialog).accept();  // what the Open button does
              });
  std::string name = "marked.pgn";
  ASSERT_TRUE(windowing_.RunSaveDialog(name));
  EXPECT_EQ(proposed, QStringLiteral("marked.pgn"));
  EXPECT_EQ(name, QFile::encodeName(longName).toStdString());
  EXPECT_GT(name.size(), 80u);

  // A second script for a second dialog. On Cancel the call returns false and must leave the
  // caller's name as it was.
  UiScript cancel;
  cancel.When([] { return VisibleTopLevel<QFileDialog>() != nullptr; },
              [] { VisibleTopLevel<QFileDialog>()->reject(); });
  std::string kept = "marked.pgn";
  EXPECT_FALSE(windowing_.RunSaveDialog(kept));
  EXPECT_EQ(kept, "marked.pgn");
}

// No script is queued, so a dialog that did open would find nobody to answer it. The test creates
// no such file, so the name must be passed on as given, replacing the pattern.
TEST_F(QtWindowingTest, AnOpenDialogAnsweredAheadIsNotShown) {
  windowing_.AnswerNextOpenDialog("/games/twic.pgn");
  std::string name = "*.PGN";
  EXPECT_TRUE(windowing_.RunOpenDialog(name));
  EXPECT_EQ(name, "/games/twic.pgn");
}

}  // namespace
}  // namespace zorvex::qt
