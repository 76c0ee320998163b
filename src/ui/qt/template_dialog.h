#pragma once
// Dialogs built from the program's dialog templates. Positions and sizes are
// in dialog units: a quarter of the dialog font's average character width
// across, an eighth of its height down.

#include <cstdint>
#include <memory>

#include <QDialog>
#include <QString>

#include "ui/windowing.h"

namespace zorvex::qt {

// The dialog's objectName is the template's name; every control with an
// identifier is named "control<id>". The buttons OK and Cancel close it.
std::unique_ptr<QDialog> BuildTemplateDialog(const ui::DialogTemplate& dialog);

QString ControlObjectName(std::int16_t id);

// Sets the text of the control with this identifier; false when there is no
// such control, or it shows no text.
bool SetControlText(QDialog& dialog, std::int16_t id, const QString& text);

}  // namespace zorvex::qt
