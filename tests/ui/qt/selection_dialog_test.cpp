// The Open selection dialog: OK names every field that does not read and
// keeps the dialog open; in the program, the dialog's selection opens as a
// file does, and one of which no game is chosen leaves the window as it was.

#include "ui/qt/selection_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "resources/menu_resource.h"
#include "support/game_files.h"
#include "support/qt/running_program_fixture.h"

namespace zorvex::qt {
namespace {

using testing::VisibleTopLevel;

// An ASSERT cannot be used in a function that returns a value, so a wrong name is only reported
// here, before the caller uses the null pointer.
QLineEdit* Field(QDialog& dialog, const char* name) {
  auto* field = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
  EXPECT_NE(field, nullptr) << name;
  return field;
}

TEST(SelectionDialog, OkNamesTheFieldsThatDoNotReadAndStaysOpen) {
  ui::SelectionFields fields;
  fields.player = "Tal";
  SelectionDialog dialog(fields);
  dialog.show();
  EXPECT_EQ(Field(dialog, "player")->text(), QStringLiteral("Tal"));
  Field(dialog, "dateFrom")->setText(QStringLiteral("1960"));
  Field(dialog, "dateTo")->setText(QStringLiteral("sixties"));
  Field(dialog, "position")->setText(QStringLiteral("8/8/8 w"));
  // Called directly, in place of a click on OK. With fields that do not read it must leave both
  // the dialog and its result as they were.
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  const auto* errors = dialog.findChild<QLabel*>(QStringLiteral("errors"));
  ASSERT_NE(errors, nullptr);
  EXPECT_TRUE(errors->isVisible());
  const QStringList lines = errors->text().split(QLatin1Char('\n'));
  // One line for each failing entry, in the order file, date, position. The file name was left
  // empty, and the player reads, so it has no line.
  ASSERT_EQ(lines.size(), 3) << errors->text().toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("File: choose the file to open"));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Date: --date needs ")));
  // The two date fields are read together as one range, so a single wrong end gives a single line
  // that quotes both.
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("not '1960..sixties'")));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Position (FEN): --position needs ")));

  // Put right, the fields are what OK asks for.
  Field(dialog, "fileName")->setText(QStringLiteral("games.pgn"));
  // Only the wrong end is replaced; dateFrom still holds 1960 from above.
  Field(dialog, "dateTo")->setText(QStringLiteral("1969"));
  Field(dialog, "position")->clear();
  // Index 2 stands for Black in both boxes: the player then lands in criteria.blacks, and the
  // result becomes kBlackWon.
  dialog.findChild<QComboBox*>(QStringLiteral("side"))->setCurrentIndex(2);
  dialog.findChild<QComboBox*>(QStringLiteral("result"))->setCurrentIndex(2);
  dialog.findChild<QCheckBox*>(QStringLiteral("clean"))->setChecked(true);
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(errors->isVisible());
  const ui::SelectionRequest& request = dialog.Request();
  EXPECT_EQ(request.fileName, "games.pgn");
  EXPECT_TRUE(request.clean);
  // "Tal" was typed, and the request carries it in lower case.
  EXPECT_EQ(request.criteria.blacks, (std::vector<std::string>{"tal"}));
  EXPECT_EQ(request.criteria.results, (std::vector<ResultCode>{kBlackWon}));
  // 1960 and 1969 make one range, not two dates.
  EXPECT_EQ(request.criteria.dates.size(), 1U);
  // Fields() gives back the text as typed, while Request() holds what was read from it.
  EXPECT_EQ(dialog.Fields().dateTo, "1969");
}

class SelectionInTheProgramTest : public testing::RunningProgramTest {
 protected:
  const ui::MainWindowState& State() { return app_.Window().State(); }
  // Also true while an earlier file is still shown, so a step that waits for a new selection has
  // to ask for the selection as well.
  bool Drawn() { return State().fileOpen && !app_.Frame().Client().PaintPending(); }
  // From the event loop, outside the script's step: the dialog waits in a
  // loop of its own.
  void OpenSelection() {
    // With the frame as context, the call is dropped if the frame is destroyed before the timer
    // fires.
    QTimer::singleShot(0, &app_.Frame(), [this] {
      app_.Frame()
          .findChild<QAction*>(QStringLiteral("action%1").arg(resources::command::kOpenSelection))
          ->trigger();
    });
  }
  // The dialog on screen, or nullptr.
  static SelectionDialog* Shown() {
    // Hidden dialogs are passed over, so a closed one does not count as shown. The cast relies on
    // the object name belonging to SelectionDialog alone.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible() && widget->objectName() == QStringLiteral("selectionDialog")) {
        return static_cast<SelectionDialog*>(widget);
      }
    }
    return nullptr;
  }
  static bool DialogShown() { return Shown() != nullptr; }
  // Needs the dialog on screen, so it is called only from steps that waited for DialogShown.
  // Fields other than these two keep what they held.
  static void Choose(const std::string& file, const char* player) {
    SelectionDialog& dialog = *Shown();
    Field(dialog, "fileName")->setText(QString::fromStdString(file));
    Field(dialog, "player")->setText(QString::fromLatin1(player));
    dialog.accept();
  }
};

TEST_F(SelectionInTheProgramTest, NoGameChosenKeepsTheFileShownAndAChoiceOpens) {
  const std::string file = testing::BundledSample();
  app_.OpenAtStart(file);
  QString told;
  script_.When([this] { return Drawn(); }, [this] { OpenSelection(); })
      .When(DialogShown, [&] { Choose(file, "Nobody at all"); })
      .When([] { return VisibleTopLevel<QMessageBox>() != nullptr; },
            [&] {
              // Copied before accept(), since the box may be gone once it is answered.
              told = VisibleTopLevel<QMessageBox>()->text();
              VisibleTopLevel<QMessageBox>()->accept();
            })
      .When([this] { return Drawn(); },
            [this] {
              // Still all the games of the file opened at the start, without a selection: the one
              // that found nothing has replaced neither.
              EXPECT_EQ(State().list.state.count, 219);
              EXPECT_FALSE(State().list.selection.has_value());
              OpenSelection();
            })
      // The dialog keeps what it was left with.
      .When(DialogShown,
            [&] {
              EXPECT_EQ(Field(*Shown(), "player")->text(), QStringLiteral("Nobody at all"));
              // The same file again, so the player's name alone decides that games are found this
              // time.
              Choose(file, "fischer");
            })
      .When([this] { return Drawn() && State().list.selection.has_value(); },
            [this] { app_.Frame().close(); });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
  EXPECT_EQ(told, QStringLiteral("No games to get"));
  ASSERT_TRUE(State().list.selection.has_value());
  // The list holds the chosen games only, so its count equals the number chosen. The exact number
  // is left open, with 3 as the least.
  EXPECT_EQ(State().list.selection->chosen, State().list.state.count);
  EXPECT_GE(State().list.state.count, 3);
}

}  // namespace
}  // namespace zorvex::qt
