#pragma once
// The dialog of File > Open selection...: a field for each criterion, the
// choice of reading the file without its comments and variations, and the
// file with a button that chooses it. OK reads every field as the command
// line reads its option; while a field does not read, the dialog names it
// with the reason under the fields and stays open. Texts reach the criteria
// as UTF-8, the form of most game files today.
//
// Every field is named for the test that fills it: fileName, browse,
// player, side, event, site, dateFrom, dateTo, result, ecoFrom, ecoTo, elo,
// pliesFrom, pliesTo, moves, position, unique, skip, clean, and the text of
// the errors, errors.

#include <QDialog>

#include "ui/selection_fields.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace zorvex::qt {

class SelectionDialog final : public QDialog {
 public:
  explicit SelectionDialog(const ui::SelectionFields& fields, QWidget* owner = nullptr);

  // The fields as they stand.
  ui::SelectionFields Fields() const;
  // What OK asked for; valid once the dialog was accepted.
  const ui::SelectionRequest& Request() const { return request_; }

  void accept() override;

 private:
  QLineEdit* AddLine(const QString& name, const QString& text);
  void ChooseFile();

  QLineEdit* fileName_;
  QLineEdit* player_;
  QComboBox* side_;
  QLineEdit* event_;
  QLineEdit* site_;
  QLineEdit* dateFrom_;
  QLineEdit* dateTo_;
  QComboBox* result_;
  QLineEdit* ecoFrom_;
  QLineEdit* ecoTo_;
  QLineEdit* elo_;
  QLineEdit* pliesFrom_;
  QLineEdit* pliesTo_;
  QLineEdit* moves_;
  QLineEdit* position_;
  QCheckBox* unique_;
  QLineEdit* skip_;
  QCheckBox* clean_;
  QLabel* errors_;
  ui::SelectionRequest request_;
};

// Runs the dialog modally over the owner, its fields filled from `fields`,
// which keep what the user left in them. True, with the request, on OK.
bool RunSelectionDialog(QWidget& owner, ui::SelectionFields& fields, ui::SelectionRequest& request);

}  // namespace zorvex::qt
