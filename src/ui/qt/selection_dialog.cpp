/*
 * Lets the user edit a set of selection fields and turns them into a request. The constructor
 * fills the widgets from the fields it is given. Pressing OK gathers them again and has them
 * checked, which either shows the errors and keeps the dialog open or closes it with the request
 * stored. The caller gets the edited fields back on both outcomes, the request only after
 * acceptance. The widgets belong to the dialog through Qt's parent ownership, so the raw pointers
 * to them need no deletion.
 */
#include "ui/qt/selection_dialog.h"

#include <array>
#include <string_view>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorvex::qt {

namespace {

// The results the result field offers, "any" first.
constexpr std::array<std::string_view, 5> kResults = {"", "1-0", "0-1", "1/2-1/2", "*"};

QString Label(std::string_view field) {
  return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size())) + QLatin1Char(':');
}

std::string Utf8(const QLineEdit* edit) { return edit->text().toStdString(); }

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Two fields side by side, "from" and "to".
QWidget* Pair(QWidget* owner, QLineEdit* from, QLineEdit* to) {
  auto* both = new QWidget(owner);
  auto* row = new QHBoxLayout(both);
  row->setContentsMargins(0, 0, 0, 0);
  // Adding the edits to this row moves them from the dialog to the container, which the form can
  // then place as a single field.
  row->addWidget(from);
  row->addWidget(new QLabel(QStringLiteral("to"), both));
  row->addWidget(to);
  return both;
}

}  // namespace

SelectionDialog::SelectionDialog(const ui::SelectionFields& fields, QWidget* owner)
    : QDialog(owner) {
  setObjectName(QStringLiteral("selectionDialog"));
  setWindowTitle(QStringLiteral("Open selection"));
  fileName_ = AddLine(QStringLiteral("fileName"), FromUtf8(fields.fileName));
  player_ = AddLine(QStringLiteral("player"), FromUtf8(fields.player));
  side_ = new QComboBox(this);
  side_->setObjectName(QStringLiteral("side"));
  side_->addItems(
      {QStringLiteral("White or Black"), QStringLiteral("White"), QStringLiteral("Black")});
  // The enumeration's value serves as the index and Fields() casts it back, so the items must stay
  // in the order of the values of ui::PlayerSide.
  side_->setCurrentIndex(static_cast<int>(fields.side));
  event_ = AddLine(QStringLiteral("event"), FromUtf8(fields.event));
  site_ = AddLine(QStringLiteral("site"), FromUtf8(fields.site));
  dateFrom_ = AddLine(QStringLiteral("dateFrom"), FromUtf8(fields.dateFrom));
  dateTo_ = AddLine(QStringLiteral("dateTo"), FromUtf8(fields.dateTo));
  result_ = new QComboBox(this);
  result_->setObjectName(QStringLiteral("result"));
  for (const std::string_view result : kResults) {
    result_->addItem(
        result.empty() ? QStringLiteral("any")
                       : QString::fromLatin1(result.data(), static_cast<qsizetype>(result.size())));
    // The item just added is the last, so count() - 1 is its index: "0-1" is the third item and
    // selects 2. A result that is not in the table selects nothing here, and the box stays on its
    // first item.
    if (result == fields.result) result_->setCurrentIndex(result_->count() - 1);
  }
  ecoFrom_ = AddLine(QStringLiteral("ecoFrom"), FromUtf8(fields.ecoFrom));
  ecoTo_ = AddLine(QStringLiteral("ecoTo"), FromUtf8(fields.ecoTo));
  elo_ = AddLine(QStringLiteral("elo"), FromUtf8(fields.elo));
  pliesFrom_ = AddLine(QStringLiteral("pliesFrom"), FromUtf8(fields.pliesFrom));
  pliesTo_ = AddLine(QStringLiteral("pliesTo"), FromUtf8(fields.pliesTo));
  moves_ = AddLine(QStringLiteral("moves"), FromUtf8(fields.moves));
  moves_->setPlaceholderText(QStringLiteral("1.e4 c5 2.Nf3"));
  position_ = AddLine(QStringLiteral("position"), FromUtf8(fields.position));
  unique_ = new QCheckBox(QStringLiteral("Leave out twins (a game that replays as an earlier one)"),
                          this);
  unique_->setObjectName(QStringLiteral("unique"));
  unique_->setChecked(fields.unique);
  skip_ = AddLine(QStringLiteral("skip"), FromUtf8(fields.skip));
  skip_->setPlaceholderText(QStringLiteral("380 shows the next 380 games"));
  clean_ = new QCheckBox(QStringLiteral("Without comments and variations"), this);
  clean_->setObjectName(QStringLiteral("clean"));
  clean_->setChecked(fields.clean);

  auto* browse = new QPushButton(QStringLiteral("Browse..."), this);
  browse->setObjectName(QStringLiteral("browse"));
  // Push buttons in a dialog are auto-default, so Enter could otherwise open the file chooser
  // instead of confirming.
  browse->setAutoDefault(false);
  connect(browse, &QPushButton::clicked, this, [this] { ChooseFile(); });
  auto* file = new QWidget(this);
  auto* fileRow = new QHBoxLayout(file);
  fileRow->setContentsMargins(0, 0, 0, 0);
  fileRow->addWidget(fileName_);
  fileRow->addWidget(browse);
  auto* player = new QWidget(this);
  auto* playerRow = new QHBoxLayout(player);
  playerRow->setContentsMargins(0, 0, 0, 0);
  playerRow->addWidget(player_);
  playerRow->addWidget(side_);

  namespace field = ui::field;
  auto* form = new QFormLayout;
  form->addRow(Label(field::kFile), file);
  form->addRow(QString(), clean_);
  form->addRow(Label(field::kPlayer), player);
  form->addRow(Label(field::kEvent), event_);
  form->addRow(Label(field::kSite), site_);
  form->addRow(Label(field::kDate), Pair(this, dateFrom_, dateTo_));
  form->addRow(Label(field::kResult), result_);
  form->addRow(Label(field::kEco), Pair(this, ecoFrom_, ecoTo_));
  form->addRow(Label(field::kElo), elo_);
  form->addRow(Label(field::kPlies), Pair(this, pliesFrom_, pliesTo_));
  form->addRow(Label(field::kMoves), moves_);
  form->addRow(Label(field::kPosition), position_);
  form->addRow(QString(), unique_);
  form->addRow(Label(field::kSkip), skip_);

  errors_ = new QLabel(this);
  errors_->setObjectName(QStringLiteral("errors"));
  // Messages are shown literally, even when they contain characters such as <.
  errors_->setTextFormat(Qt::PlainText);
  errors_->setWordWrap(true);
  errors_->setStyleSheet(QStringLiteral("color: #c00000"));
  // Stays hidden until accept() has errors to report; a hidden label takes up no room in the
  // layout.
  errors_->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // OK leads to the accept() below, which can refuse to close; Cancel closes without any check.
  connect(buttons, &QDialogButtonBox::accepted, this, &SelectionDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &SelectionDialog::reject);
  auto* layout = new QVBoxLayout(this);
  // The form was made without a parent; adding it here gives it to the dialog's layout, which then
  // owns it.
  layout->addLayout(form);
  layout->addWidget(errors_);
  layout->addWidget(buttons);
  setMinimumWidth(480);
}

// Makes the edit a child of the dialog but puts it in no layout; the constructor does that later,
// directly in the form or through a row.
QLineEdit* SelectionDialog::AddLine(const QString& name, const QString& text) {
  auto* edit = new QLineEdit(text, this);
  edit->setObjectName(name);
  return edit;
}

void SelectionDialog::ChooseFile() {
  const QString chosen = QFileDialog::getOpenFileName(
      this, QString(), fileName_->text(),
      QStringLiteral("Game files (*.pgn *.PGN *.pgn.gz *.pgn.bz2 *.pgn.xz *.pgn.zst *.zip);;"
                     "All files (*)"));
  // An empty answer means the chooser was cancelled, and the field keeps its text.
  if (!chosen.isEmpty()) fileName_->setText(chosen);
}

ui::SelectionFields SelectionDialog::Fields() const {
  ui::SelectionFields fields;
  fields.fileName = QFile::encodeName(fileName_->text()).toStdString();
  fields.player = Utf8(player_);
  fields.side = static_cast<ui::PlayerSide>(side_->currentIndex());
  fields.event = Utf8(event_);
  fields.site = Utf8(site_);
  fields.dateFrom = Utf8(dateFrom_);
  fields.dateTo = Utf8(dateTo_);
  // The items were added in the order of kResults, so the index serves for both: item 3 gives
  // "1/2-1/2". The cast needs a selection, which the box has from its first item on.
  fields.result = std::string(kResults[static_cast<std::size_t>(result_->currentIndex())]);
  fields.ecoFrom = Utf8(ecoFrom_);
  fields.ecoTo = Utf8(ecoTo_);
  fields.elo = Utf8(elo_);
  fields.pliesFrom = Utf8(pliesFrom_);
  fields.pliesTo = Utf8(pliesTo_);
  fields.moves = Utf8(moves_);
  fields.position = Utf8(position_);
  fields.unique = unique_->isChecked();
  fields.skip = Utf8(skip_);
  fields.clean = clean_->isChecked();
  return fields;
}

void SelectionDialog::accept() {
  std::vector<ui::FieldError> errors;
  // The check works on a fresh copy of what the widgets hold. On failure the base accept() is not
  // reached, so exec() goes on and the user can correct the entries and press OK again.
  if (!ui::ReadSelectionFields(Fields(), request_, errors)) {
    errors_->setText(QString::fromStdString(ui::FieldErrorText(errors)));
    errors_->show();
    return;
  }
  errors_->hide();
  QDialog::accept();
}

bool RunSelectionDialog(QWidget& owner, ui::SelectionFields& fields,
                        ui::SelectionRequest& request) {
  SelectionDialog dialog(fields, &owner);
  const bool confirmed = dialog.exec() == QDialog::Accepted;
  // The dialog is closed by now, but its widgets live until this function returns, so what was
  // typed can still be read, after a cancel too.
  fields = dialog.Fields();
  // Acceptance is reached only through a successful check in accept(), so a request taken here has
  // passed it.
  if (confirmed) request = dialog.Request();
  return confirmed;
}

}  // namespace zorvex::qt
