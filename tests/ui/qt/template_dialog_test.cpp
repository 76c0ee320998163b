// Dialogs built from the program's templates.

#include "ui/qt/template_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "resources/dialog_templates.h"

namespace zorvex::qt {
namespace {

const resources::DialogTemplate& Template(const char* name) {
  const resources::DialogTemplate* dialog = resources::FindDialogTemplate(name);
  EXPECT_NE(dialog, nullptr) << name;
  return *dialog;
}

// Letter case is ignored but the whole name has to match: "SORT_DL", one letter short of a real
// name, finds nothing, and neither does the empty name.
TEST(DialogTemplates, FoundByNameWithoutRegardToCase) {
  for (const char* name : {"SORT_DLG", "sort_dlg", "AboutBox", "ABOUTBOX", "fatald"}) {
    EXPECT_NE(resources::FindDialogTemplate(name), nullptr) << name;
  }
  EXPECT_EQ(resources::FindDialogTemplate("SORT_DL"), nullptr);
  EXPECT_EQ(resources::FindDialogTemplate(""), nullptr);
}

// Compares the stored template data before a widget is built from it. The static texts all carry
// the id -1, so an id cannot single them out; controls are matched by position instead, which also
// pins their order in the template.
TEST(DialogTemplates, SortSettingsHasItsFrameAndControls) {
  const resources::DialogTemplate& dialog = Template("SORT_DLG");
  EXPECT_EQ(dialog.caption, "Sort Settings");
  EXPECT_EQ((std::vector<int>{dialog.x, dialog.y, dialog.width, dialog.height}),
            (std::vector<int>{198, 97, 94, 86}));
  using Kind = resources::ControlKind;
  struct Row {
    std::int16_t id;
    Kind kind;
    const char* text;
    int x, y, width, height, maxLength;
    bool tabStop;
  } rows[] = {
      {101, Kind::Edit, "", 10, 26, 22, 12, 4, true},
      {102, Kind::Edit, "", 62, 26, 22, 12, 4, true},
      {1, Kind::PushButton, "OK", 62, 68, 26, 14, 0, true},
      {2, Kind::PushButton, "Cancel", 6, 68, 26, 14, 0, true},
      {103, Kind::PushButton, "<", 6, 42, 12, 14, 0, false},
      {104, Kind::PushButton, ">", 22, 42, 12, 14, 0, false},
      {-1, Kind::StaticText, "From", 12, 16, 20, 8, 0, false},
      {-1, Kind::StaticText, "To", 66, 16, 10, 8, 0, false},
      {-1, Kind::StaticText, "Move Sort Range", 16, 4, 60, 8, 0, false},
      {105, Kind::CheckBox, "Sort on Open", 38, 44, 52, 10, 0, true},
      {106, Kind::CheckBox, "Sort Back", 38, 54, 52, 10, 0, true},
  };
  // Stops here on a different count, because the loop uses one index for both the expected rows
  // and the template's controls.
  ASSERT_EQ(dialog.controls.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const resources::ControlTemplate& c = dialog.controls[i];
    const Row& r = rows[i];
    EXPECT_EQ(c.id, r.id) << i;
    EXPECT_EQ(c.kind, r.kind) << i;
    EXPECT_EQ(c.text, r.text) << i;
    EXPECT_EQ((std::vector<int>{c.x, c.y, c.width, c.height}),
              (std::vector<int>{r.x, r.y, r.width, r.height}))
        << i;
    EXPECT_EQ(c.maxLength, r.maxLength) << i;
    // The tab stop counts only for controls that can take the focus. For static texts the column
    // in the table is filler and is not compared.
    if (c.kind != Kind::StaticText) {
      EXPECT_EQ(c.tabStop, r.tabStop) << i;
    }
  }
}

// Builds widgets from the same template and looks each one up by its control id. The qobject_cast
// also checks the widget class, as it gives nullptr for a widget of another type.
TEST(TemplateDialog, SortSettingsControlsOnScreen) {
  TemplateDialog dialog(Template("SORT_DLG"));
  EXPECT_EQ(dialog.objectName(), QStringLiteral("SORT_DLG"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sort Settings"));
  for (const std::int16_t id : {std::int16_t{101}, std::int16_t{102}}) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.Control(id));
    ASSERT_NE(edit, nullptr) << id;
    EXPECT_EQ(edit->maxLength(), 4);
    // A focus policy is a set of bits, so the Tab bit is tested by itself; a policy that also
    // accepts clicks still passes.
    EXPECT_TRUE(edit->focusPolicy() & Qt::TabFocus);
  }
  struct Button {
    std::int16_t id;
    const char* text;
    bool tabStop;
  } buttons[] = {{1, "OK", true}, {2, "Cancel", true}, {103, "<", false}, {104, ">", false}};
  for (const Button& b : buttons) {
    auto* button = qobject_cast<QPushButton*>(dialog.Control(b.id));
    ASSERT_NE(button, nullptr) << b.id;
    EXPECT_EQ(button->text(), QString::fromLatin1(b.text));
    // OK and Cancel are reached with Tab, while the "<" and ">" steppers are left out of the Tab
    // chain, as their template rows say.
    EXPECT_EQ(bool(button->focusPolicy() & Qt::TabFocus), b.tabStop) << b.id;
  }
  QStringList labels;
  // Labels are collected by class since their shared id of -1 is no use to Control(). The expected
  // list follows the order of the static texts in the template.
  for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  EXPECT_EQ(labels, QStringList({"From", "To", "Move Sort Range"}));
}

// No listener is set, so the change of state comes from the box itself. Each box starts clear, and
// two clicks take it to checked and back.
TEST(TemplateDialog, CheckBoxesToggleThemselves) {
  TemplateDialog dialog(Template("SORT_DLG"));
  dialog.show();
  for (const std::int16_t id : {std::int16_t{105}, std::int16_t{106}}) {
    auto* box = qobject_cast<QCheckBox*>(dialog.Control(id));
    ASSERT_NE(box, nullptr) << id;
    EXPECT_FALSE(box->isChecked());
    // As much of the text shows as the dialog has room for.
    EXPECT_GE(box->width(), std::min(box->sizeHint().width(), dialog.width() - box->x())) << id;
    // Without a position mouseClick() aims at the widget's centre. The point 5 pixels from the
    // left edge, at half height, keeps the click at the end where the check mark is drawn, however
    // wide the box is.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_TRUE(box->isChecked()) << id;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_FALSE(box->isChecked()) << id;
  }
  EXPECT_EQ(qobject_cast<QCheckBox*>(dialog.Control(105))->text(), QStringLiteral("Sort on Open"));
  EXPECT_EQ(qobject_cast<QCheckBox*>(dialog.Control(106))->text(), QStringLiteral("Sort Back"));
}

// Ids outside OK and Cancel go to the listener in the order pressed, and the dialog stays up.
// Cancel closes it with Rejected and is not reported, so the count remains 2 after the third
// click.
TEST(TemplateDialog, OtherButtonsTellTheListenerAndLeaveItOpen) {
  TemplateDialog dialog(Template("SORT_DLG"));
  std::vector<std::int16_t> pressed;
  dialog.SetButtonListener([&pressed](std::int16_t id) { pressed.push_back(id); });
  dialog.show();
  QTest::mouseClick(dialog.Control(104), Qt::LeftButton);
  QTest::mouseClick(dialog.Control(103), Qt::LeftButton);
  EXPECT_EQ(pressed, (std::vector<std::int16_t>{104, 103}));
  EXPECT_TRUE(dialog.isVisible());
  QTest::mouseClick(dialog.Control(2), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(pressed.size(), 2u);
}

// Return goes to the focused button if there is one, otherwise to OK. From edit field 101 the
// dialog is accepted and the listener hears nothing; on Cancel it is rejected; on ">" the listener
// is called once and the dialog does not finish.
TEST(TemplateDialog, EnterPressesTheFocusedButtonElseOk) {
  struct Case {
    const char* name;
    std::int16_t focus;
    int result;
    std::size_t pressed;
  } cases[] = {
      {"in an edit field", 101, QDialog::Accepted, 0},
      {"on Cancel", 2, QDialog::Rejected, 0},
      {"on >", 104, -1, 1},
  };
  for (const Case& c : cases) {
    TemplateDialog dialog(Template("SORT_DLG"));
    std::size_t pressed = 0;
    dialog.SetButtonListener([&pressed](std::int16_t) { ++pressed; });
    // A new QDialog already has the result 0, which equals Rejected. Starting from -1 makes an
    // untouched result visible, which the ">" case relies on.
    dialog.setResult(-1);
    dialog.show();
    dialog.Control(c.focus)->setFocus();
    // focusWidget() gives the child that setFocus() was last called for, even when the window is
    // not active, so no wait for activation is needed here.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), c.result) << c.name;
    EXPECT_EQ(pressed, c.pressed) << c.name;
  }
}

TEST(TemplateDialog, AboutBoxShowsIconNameVersionAndOk) {
  TemplateDialog dialog(Template("ABOUTBOX"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Zorvex"));
  QStringList texts;
  bool icon = false;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    // The icon is a label too, one with a pixmap and no text. Sorting the labels by what they hold
    // keeps it out of the list of texts.
    if (!label->pixmap().isNull()) icon = true;
    if (!label->text().isEmpty()) texts << label->text();
  }
  EXPECT_TRUE(icon);
  EXPECT_EQ(texts, QStringList({"Zorvex", "Version 2.0"}));
  auto* ok = qobject_cast<QPushButton*>(dialog.Control(1));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
  dialog.show();
  dialog.activateWindow();
  // Mnemonics are shortcuts and work only in the active window, so the key must not be sent before
  // activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);  // the mnemonic
  // A button pressed through its mnemonic is released a moment later by Qt's click animation. The
  // dialog is therefore still open when keyClick() returns, and its end has to be waited for.
  EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Uses a hand-made template of label, edit field, label. The two labels set no kind and depend on
// StaticText being the default. The first label's buddy is the control after it, edit 7, so its
// mnemonic moves the focus there.
TEST(TemplateDialog, StaticTextMnemonicsFocusTheNextControl) {
  resources::DialogTemplate dialogTemplate;
  dialogTemplate.name = "TEST";
  dialogTemplate.width = 100;
  dialogTemplate.height = 50;
  resources::ControlTemplate label;
  label.text = "&Name";
  resources::ControlTemplate edit;
  edit.id = 7;
  edit.kind = resources::ControlKind::Edit;
  resources::ControlTemplate last;
  last.text = "R&&D &last";
  dialogTemplate.controls = {label, edit, last};
  TemplateDialog dialog(dialogTemplate);
  const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 2);
  EXPECT_EQ(labels[0]->buddy(), dialog.Control(7));
  // No control follows this label. In "R&&D &last" the doubled mark becomes one literal "&" and
  // the single mark is dropped, which leaves "R&D last".
  EXPECT_EQ(labels[1]->text(), QStringLiteral("R&D last"));
}

}  // namespace
}  // namespace zorvex::qt
