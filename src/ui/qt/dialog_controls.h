#pragma once
// The controls of an open template dialog as the program's side sees them:
// texts in the program's code page, check boxes as flags.

#include <QDialog>

#include "ui/windowing.h"

namespace zorvex::qt {

class QtDialogControls final : public ui::DialogControls {
 public:
  explicit QtDialogControls(QDialog& dialog) : dialog_(dialog) {}

  // Empty, or false, for a control that is not there.
  std::string Text(std::int16_t id) const override;
  void SetText(std::int16_t id, std::string_view text) override;
  bool Checked(std::int16_t id) const override;
  void SetChecked(std::int16_t id, bool checked) override;

 private:
  QWidget* Find(std::int16_t id) const;

  QDialog& dialog_;
};

}  // namespace zorvex::qt
