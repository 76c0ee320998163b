#pragma once
// Dialogs built from the program's dialog templates: a modal frame with a
// system menu, of the template's size. Positions and sizes are in dialog
// units: a quarter of the dialog font's average character width across, an
// eighth of its height down. "&" in a text marks the mnemonic letter.

#include <cstdint>
#include <functional>
#include <memory>

#include <QDialog>
#include <QString>

#include "ui/windowing.h"

namespace zorvex::qt {

// The dialog's objectName is the template's name; every control with an
// identifier is named "control<id>". OK accepts it and Cancel rejects it;
// other push buttons tell the button listener and leave it open. Enter presses
// the focused push button, else the default one, else OK.
class TemplateDialog final : public QDialog {
 public:
  explicit TemplateDialog(const resources::DialogTemplate& dialog, QWidget* owner = nullptr);

  void SetButtonListener(std::function<void(std::int16_t id)> listener);
  // The control with this identifier; nullptr when there is none.
  QWidget* Control(std::int16_t id) const;
  // Moves the dialog to its template position, measured from the top left
  // corner of the widget.
  void PlaceOver(const QWidget& widget);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddControls(const resources::DialogTemplate& dialog);
  void ButtonPressed(std::int16_t id);

  std::function<void(std::int16_t)> listener_;
  QPoint position_;  // in dialog units
};

std::unique_ptr<QDialog> BuildTemplateDialog(const resources::DialogTemplate& dialog);

QString ControlObjectName(std::int16_t id);

// Sets the text of the control with this identifier; false when there is no
// such control, or it shows no text.
bool SetControlText(QDialog& dialog, std::int16_t id, const QString& text);

}  // namespace zorvex::qt
