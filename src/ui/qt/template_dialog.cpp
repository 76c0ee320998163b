/*
 * Turns a dialog template into a live Qt dialog. The constructor has one widget made for each
 * control of the template, in template order, and scales positions and sizes from dialog units to
 * pixels with the dialog's own font. Once the widgets exist, texts with a mnemonic are tied to the
 * control after them. Clicks on push buttons, and Enter through a simulated click, end in one
 * handler that accepts, rejects or calls the listener. Controls are found again by an object name
 * derived from their identifier, so lookups here keep no table of their own.
 */
#include "ui/qt/template_dialog.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/qt/icon_resources.h"
#include "ui/qt/program_text.h"

namespace zorvex::qt {

namespace {

// Pixels per dialog unit, from the dialog's font.
struct DialogUnits {
  double x;
  double y;

  // Averages the width over the 52 letters, then takes a quarter of it; an eighth of the font
  // height gives the other unit. With letters 7.2 pixels wide on average and a height of 16, x is
  // 1.8 and y is 2, so 50 by 14 units become 90 by 28 pixels.
  explicit DialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    x = metrics.horizontalAdvance(alphabet) / static_cast<double>(alphabet.size()) / 4.0;
    y = metrics.height() / 8.0;
  }

  int X(int units) const { return static_cast<int>(units * x + 0.5); }
  int Y(int units) const { return static_cast<int>(units * y + 0.5); }
};

// True when the text marks a mnemonic ("&&" stands for "&" itself).
bool HasMnemonic(const QString& text) {
  // Stops one short of the end, so a lone "&" as the last character is no mark.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return true;
    // Steps over both halves of "&&"; otherwise the second "&" would be tested against the letter
    // after it, and "R&&D" would seem to mark D.
    ++i;
  }
  return false;
}

// Drops the "&" that marks or escapes and keeps the character after it: "&Name && date" gives
// "Name & date". An "&" at the very end has nothing to mark and stays.
QString WithoutMnemonics(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    plain.append(text[i]);
  }
  return plain;
}

QLabel* MakeStaticText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // Without this QLabel guesses the format, and a text that looks like markup would be rendered as
  // rich text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QLabel* MakeIcon(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setPixmap(LoadIconResource(name.toStdString()).pixmap(32, 32));
  return label;
}

// The new widget is a child of the dialog, which deletes it. For an icon the control's text is not
// shown but names the picture to load.
QWidget* MakeControl(const resources::ControlTemplate& control, QDialog* dialog) {
  const QString text = DisplayText(control.text);
  switch (control.kind) {
    case resources::ControlKind::Edit: {
      auto* edit = new QLineEdit(text, dialog);
      // A limit of zero or less means none is set, and the edit keeps Qt's own.
      if (control.maxLength > 0) edit->setMaxLength(control.maxLength);
      return edit;
    }
    case resources::ControlKind::PushButton:
    case resources::ControlKind::DefaultPushButton: {
      auto* button = new QPushButton(text, dialog);
      // Push buttons in a QDialog are auto-default from the start, so the default would move with
      // the focus; off, it stays on the button the template chose, which keyPressEvent looks for.
      button->setAutoDefault(false);
      button->setDefault(control.kind == resources::ControlKind::DefaultPushButton);
      return button;
    }
    case resources::ControlKind::CheckBox:
      return new QCheckBox(text, dialog);
    case resources::ControlKind::Icon:
      return MakeIcon(text, dialog);
    case resources::ControlKind::StaticText:
      break;
  }
  return MakeStaticText(text, dialog);
}

Qt::FocusPolicy FocusOf(const resources::ControlTemplate& control) {
  if (control.kind == resources::ControlKind::StaticText ||
      control.kind == resources::ControlKind::Icon) {
    return Qt::NoFocus;
  }
  // A control without a tab stop is left out of the Tab order but can still be focused with the
  // mouse.
  return control.tabStop ? Qt::StrongFocus : Qt::ClickFocus;
}

// A static text's mnemonic moves the focus to the control that follows it;
// with nothing to follow, the text is shown without its marks.
void LinkMnemonics(const std::vector<QWidget*>& widgets) {
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    auto* label = qobject_cast<QLabel*>(widgets[i]);
    if (label == nullptr || !HasMnemonic(label->text())) continue;
    // Reads the focus policy of the next widget, so the policies must be set before this runs.
    if (i + 1 < widgets.size() && widgets[i + 1]->focusPolicy() != Qt::NoFocus) {
      label->setBuddy(widgets[i + 1]);
    } else {
      label->setText(WithoutMnemonics(label->text()));
    }
  }
}

}  // namespace

QString ControlObjectName(std::int16_t id) { return QStringLiteral("control%1").arg(id); }

// The window hints are listed one by one so that the frame has a title, a system menu and a close
// button but no minimize or maximize button. The position is kept in dialog units until PlaceOver
// converts it.
TemplateDialog::TemplateDialog(const resources::DialogTemplate& dialog, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      position_(dialog.x, dialog.y) {
  setObjectName(DisplayText(dialog.name));
  setWindowTitle(DisplayText(dialog.caption));
  AddControls(dialog);
  const DialogUnits units(font());
  setFixedSize(units.X(dialog.width), units.Y(dialog.height));
}

void TemplateDialog::AddControls(const resources::DialogTemplate& dialog) {
  const DialogUnits units(font());
  std::vector<QWidget*> widgets;
  for (const resources::ControlTemplate& control : dialog.controls) {
    QWidget* widget = MakeControl(control, this);
    // A control with a negative identifier gets no name, so Control and SetControlText cannot find
    // it.
    if (control.id >= 0) widget->setObjectName(ControlObjectName(control.id));
    widget->setFocusPolicy(FocusOf(control));
    const int left = units.X(control.x);
    int width = units.X(control.width);
    // A check box's box and text may need more room in this font than in the
    // one the template was made for: it grows to the right, inside the dialog.
    if (control.kind == resources::ControlKind::CheckBox) {
      // The template's width is the lower bound and the dialog's right edge limits the growth: 60
      // pixels in the template, 75 wanted and 70 left give 70.
      width = std::max(width, std::min(widget->sizeHint().width(), units.X(dialog.width) - left));
    }
    widget->setGeometry(left, units.Y(control.y), width, units.Y(control.height));
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      // Copied for the lambda, since the template may be gone by the time the button is clicked.
      const std::int16_t id = control.id;
      connect(button, &QPushButton::clicked, this, [this, id] { ButtonPressed(id); });
    }
    widgets.push_back(widget);
  }
  // Has to wait for the whole list, as a text is linked to the widget made after it.
  LinkMnemonics(widgets);
}

// An identifier other than OK and Cancel does nothing while no listener is set.
void TemplateDialog::ButtonPressed(std::int16_t id) {
  if (id == resources::kIdOk) {
    accept();
  } else if (id == resources::kIdCancel) {
    reject();
  } else if (listener_) {
    listener_(id);
  }
}

void TemplateDialog::SetButtonListener(std::function<void(std::int16_t id)> listener) {
  listener_ = std::move(listener);
}

QWidget* TemplateDialog::Control(std::int16_t id) const {
  return findChild<QWidget*>(ControlObjectName(id), Qt::FindDirectChildrenOnly);
}

// Converts with the font the dialog has now, then maps from the widget's coordinates to the
// screen, where a top-level window is placed.
void TemplateDialog::PlaceOver(const QWidget& widget) {
  const DialogUnits units(font());
  move(widget.mapToGlobal(QPoint(units.X(position_.x()), units.Y(position_.y()))));
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Enter on the numeric keypad carries the keypad modifier, so that one is let through; Enter
  // with Ctrl, Shift or Alt, and other keys such as Escape, keep QDialog's handling.
  if ((key != Qt::Key_Return && key != Qt::Key_Enter) || event->modifiers() & ~Qt::KeypadModifier) {
    QDialog::keyPressEvent(event);
    return;
  }
  QPushButton* target = qobject_cast<QPushButton*>(focusWidget());
  // The focused push button wins; the search for the default one matters only when the focus is
  // elsewhere, for example in an edit.
  for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    if (target == nullptr && button->isDefault()) target = button;
  }
  if (target == nullptr) target = qobject_cast<QPushButton*>(Control(resources::kIdOk));
  // A disabled target is not replaced by another button: Enter then does nothing, yet the event
  // counts as handled.
  if (target != nullptr && target->isEnabled()) target->click();
  event->accept();
}

std::unique_ptr<QDialog> BuildTemplateDialog(const resources::DialogTemplate& dialog) {
  return std::make_unique<TemplateDialog>(dialog);
}

// A missing control is null, which fails each cast and ends in false. The last cast takes push
// buttons and check boxes alike.
bool SetControlText(QDialog& dialog, std::int16_t id, const QString& text) {
  QWidget* control = dialog.findChild<QWidget*>(ControlObjectName(id), Qt::FindDirectChildrenOnly);
  if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else {
    return false;
  }
  return true;
}

}  // namespace zorvex::qt
