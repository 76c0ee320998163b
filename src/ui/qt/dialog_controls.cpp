/*
 * Gives access to a dialog's controls by identifier. Find turns the identifier into an object name
 * and looks up the widget, and reading or ticking depends on the type that widget turns out to
 * have. ProgramText and DisplayText convert between the program's text and Qt's.
 */
#include "ui/qt/dialog_controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/qt/program_text.h"
#include "ui/qt/template_dialog.h"

namespace zorvex::qt {

QWidget* QtDialogControls::Find(std::int16_t id) const {
  return dialog_.findChild<QWidget*>(ControlObjectName(id), Qt::FindDirectChildrenOnly);
}

std::string QtDialogControls::Text(std::int16_t id) const {
  QWidget* control = Find(id);
  // qobject_cast passes nullptr through, so a missing control ends in the empty text below.
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return ProgramText(edit->text());
  if (auto* label = qobject_cast<QLabel*>(control)) return ProgramText(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return ProgramText(button->text());
  return {};
}

void QtDialogControls::SetText(std::int16_t id, std::string_view text) {
  SetControlText(dialog_, id, DisplayText(text));
}

bool QtDialogControls::Checked(std::int16_t id) const {
  // A missing control, or one that is not a QCheckBox, counts as unchecked.
  auto* box = qobject_cast<QCheckBox*>(Find(id));
  return box != nullptr && box->isChecked();
}

void QtDialogControls::SetChecked(std::int16_t id, bool checked) {
  if (auto* box = qobject_cast<QCheckBox*>(Find(id))) box->setChecked(checked);
}

}  // namespace zorvex::qt
