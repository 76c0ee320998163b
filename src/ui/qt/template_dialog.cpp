#include "ui/qt/template_dialog.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/qt/icon_resources.h"
#include "ui/qt/windows1252.h"

namespace zorvex::qt {

namespace {

// Pixels per dialog unit, from the dialog's font.
struct DialogUnits {
  double x;
  double y;

  explicit DialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    x = metrics.horizontalAdvance(alphabet) / static_cast<double>(alphabet.size()) / 4.0;
    y = metrics.height() / 8.0;
  }

  int X(int units) const { return static_cast<int>(units * x + 0.5); }
  int Y(int units) const { return static_cast<int>(units * y + 0.5); }
};

QLabel* MakeStaticText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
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

QPushButton* MakeButton(const ui::ControlTemplate& control, const QString& text, QDialog* dialog) {
  auto* button = new QPushButton(text, dialog);
  button->setDefault(control.kind == ui::ControlKind::DefaultPushButton);
  button->setAutoDefault(false);
  if (control.id == ui::kIdOk) {
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
  } else if (control.id == ui::kIdCancel) {
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
  }
  return button;
}

QWidget* MakeControl(const ui::ControlTemplate& control, QDialog* dialog) {
  const QString text = FromWindows1252(control.text);
  switch (control.kind) {
    case ui::ControlKind::Edit: {
      auto* edit = new QLineEdit(text, dialog);
      if (control.maxLength > 0) edit->setMaxLength(control.maxLength);
      return edit;
    }
    case ui::ControlKind::PushButton:
    case ui::ControlKind::DefaultPushButton:
      return MakeButton(control, text, dialog);
    case ui::ControlKind::CheckBox:
      return new QCheckBox(text, dialog);
    case ui::ControlKind::Icon:
      return MakeIcon(text, dialog);
    case ui::ControlKind::StaticText:
      break;
  }
  return MakeStaticText(text, dialog);
}

}  // namespace

QString ControlObjectName(std::int16_t id) { return QStringLiteral("control%1").arg(id); }

std::unique_ptr<QDialog> BuildTemplateDialog(const ui::DialogTemplate& dialog) {
  auto result = std::make_unique<QDialog>();
  result->setObjectName(FromWindows1252(dialog.name));
  result->setWindowTitle(FromWindows1252(dialog.caption));
  const DialogUnits units(result->font());
  for (const ui::ControlTemplate& control : dialog.controls) {
    QWidget* widget = MakeControl(control, result.get());
    if (control.id >= 0) widget->setObjectName(ControlObjectName(control.id));
    widget->setFocusPolicy(control.tabStop ? Qt::StrongFocus : Qt::NoFocus);
    widget->setGeometry(units.X(control.x), units.Y(control.y), units.X(control.width),
                        units.Y(control.height));
  }
  result->setFixedSize(units.X(dialog.width), units.Y(dialog.height));
  return result;
}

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
