// The Sort Settings dialog in the running program: opened from "&Settings"
// with the current settings, OK re-sorting the open list, Cancel keeping all
// but the stepped From value.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "support/qt/running_program_fixture.h"

namespace zorvex::qt {
namespace {

const char* const kFixture = testing::kThreeGames;

class SortSettingsTest : public testing::RunningProgramTest {
 protected:
  static QWidget* SortDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->objectName() == QStringLiteral("SORT_DLG") ? modal : nullptr;
  }
  static bool SortDialogShown() { return SortDialog() != nullptr && SortDialog()->isVisible(); }
  template <class Widget>
  static Widget* Control(int id) {
    return SortDialog()->findChild<Widget*>(QStringLiteral("control%1").arg(id));
  }
  static void Type(int id, const QString& text) {
    QLineEdit* edit = Control<QLineEdit>(id);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  std::vector<int> Order() {
    const GameList& list = app_.Window().State().list;
    std::vector<int> games;
    for (int row = 1; row <= list.state.count; ++row) games.push_back(list.Row(row).gameNumber);
    return games;
  }
  // The dialog runs its own loop: choose the command outside the script's
  // step, so the script goes on while the dialog is open.
  void ChooseSettings() {
    QTimer::singleShot(
        0, [this] { app_.Frame().findChild<QAction*>(QStringLiteral("action201"))->trigger(); });
  }
};

TEST_F(SortSettingsTest, OkResortsTheOpenListCancelKeepsOnlyTheSteps) {
  app_.OpenAtStart(kFixture);
  std::vector<int> sorted;
  script_.When([this] { return Loaded(); }, [this] { ChooseSettings(); })
      .When([] { return SortDialogShown(); },
            [] {
              EXPECT_EQ(Control<QLineEdit>(101)->text(), QStringLiteral("1w"));
              EXPECT_EQ(Control<QLineEdit>(102)->text(), QStringLiteral("28b"));
              EXPECT_TRUE(Control<QCheckBox>(105)->isChecked());
              EXPECT_FALSE(Control<QCheckBox>(106)->isChecked());
              // Backward from ply 8: the games that do not reach a ply come
              // first, so 4 plies before 7 before 60.
              Type(101, QStringLiteral("4b"));
              Control<QCheckBox>(106)->click();
              Control<QPushButton>(1)->click();
            })
      .When([] { return SortDialog() == nullptr; },
            [this, &sorted] {
              EXPECT_EQ(app_.Window().State().list.state.fromPly, 8);
              EXPECT_TRUE(app_.Window().State().list.state.sortBack);
              sorted = Order();
              EXPECT_EQ(sorted, (std::vector<int>{2, 1, 3}));
              ChooseSettings();
            })
      .When([] { return SortDialogShown(); },
            [] {
              EXPECT_EQ(Control<QLineEdit>(101)->text(), QStringLiteral("4b"));
              EXPECT_TRUE(Control<QCheckBox>(106)->isChecked());
              for (int i = 0; i < 3; ++i) Control<QPushButton>(104)->click();
              EXPECT_EQ(Control<QLineEdit>(101)->text(), QStringLiteral("6w"));
              Control<QCheckBox>(106)->click();
              Control<QPushButton>(2)->click();
            })
      .When([] { return SortDialog() == nullptr; },
            [this, &sorted] {
              const ListState& state = app_.Window().State().list.state;
              EXPECT_EQ(state.fromPly, 11);
              EXPECT_TRUE(state.sortBack) << "Cancel reads nothing back";
              EXPECT_EQ(Order(), sorted) << "no sort after Cancel";
              app_.Frame().close();
            });
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(script_.Done());
}

}  // namespace
}  // namespace zorvex::qt
