/*
 * Carries the sort settings between the list's state, a record of texts and check marks, and the
 * dialog's controls. RunSortSettings fills the record from the state, runs the dialog and, after
 * OK, has the record parsed, validated and written back to the state. The step buttons bypass the
 * record and change the state directly.
 */
#include "ui/sort_dialog.h"

#include <algorithm>

#include "movetext/ply_notation.h"
#include "resources/dialog_templates.h"

namespace zorvex::ui {

namespace {

namespace ids = resources::sort_dialog;

constexpr std::size_t kRangeTextRead = 63;
constexpr std::int16_t kLastPly = 255;

// A text shorter than the limit comes back whole, an empty one included.
std::string RangeText(const std::string& text) {
  return text.substr(0, static_cast<std::size_t>(ids::kRangeTextMax));
}

}  // namespace

void FillSortTransfer(const ListState& state, SortTransfer& transfer) {
  transfer.fromText = PlyToText(state.fromPly);
  transfer.toText = PlyToText(state.toPly);
  transfer.sortOnOpenCheck = state.sortOnOpen ? 1 : 0;
  transfer.sortBackCheck = state.sortBack ? 1 : 0;
}

void ApplySortTransfer(SortTransfer& transfer, ListState& state) {
  // Shared by the first reading and the reset, so the default texts go through the same parser as
  // typed ones.
  auto readRange = [&] {
    state.fromPly = TextToPly(std::string_view(transfer.fromText).substr(0, kRangeTextRead));
    state.toPly = TextToPly(std::string_view(transfer.toText).substr(0, kRangeTextRead));
  };
  readRange();
  // From gives way to To: plies 9 to 6 become 6 to 6. After this, testing To alone against the
  // last ply covers From as well.
  if (state.fromPly > state.toPly) state.fromPly = state.toPly;
  if (state.toPly > kLastPly) {
    transfer.fromText = "1w";
    transfer.toText = "28b";
    readRange();
  }
  transfer.fromText = PlyToText(state.fromPly);
  transfer.toText = PlyToText(state.toPly);
  state.sortOnOpen = transfer.sortOnOpenCheck == 1;
  state.sortBack = transfer.sortBackCheck == 1;
}

void SortDialog::TransferIn(DialogControls& controls) {
  controls.SetText(ids::kFrom, transfer_.fromText);
  controls.SetText(ids::kTo, transfer_.toText);
  controls.SetChecked(ids::kSortOnOpen, transfer_.sortOnOpenCheck == 1);
  controls.SetChecked(ids::kSortBack, transfer_.sortBackCheck == 1);
}

void SortDialog::TransferOut(const DialogControls& controls) {
  transfer_.fromText = RangeText(controls.Text(ids::kFrom));
  transfer_.toText = RangeText(controls.Text(ids::kTo));
  transfer_.sortOnOpenCheck = controls.Checked(ids::kSortOnOpen) ? 1 : 0;
  transfer_.sortBackCheck = controls.Checked(ids::kSortBack) ? 1 : 0;
}

void SortDialog::ButtonPressed(std::int16_t id, DialogControls& controls) {
  if (id == ids::kStepDown) StepFrom(-1, controls);
  if (id == ids::kStepUp) StepFrom(+1, controls);
}

void SortDialog::StepFrom(int delta, DialogControls& controls) {
  // Steps from the ply in the state, not from text typed into the field, which the new text
  // replaces. At ply 1 a step down stays at 1.
  state_.fromPly = static_cast<std::int16_t>(std::clamp(state_.fromPly + delta, 1, int{kLastPly}));
  controls.SetText(ids::kFrom, PlyToText(state_.fromPly));
}

bool RunSortSettings(SortTransfer& transfer, ListState& state, Windowing& window) {
  // Must come before the dialog opens, since TransferIn shows the record and not the state.
  FillSortTransfer(state, transfer);
  const resources::DialogTemplate* dialog =
      resources::FindDialogTemplate(resources::kSortDialogName);
  if (dialog == nullptr) return false;
  SortDialog handler(transfer, state);
  if (window.RunDialog(*dialog, handler) != resources::kIdOk) return false;
  ApplySortTransfer(transfer, state);
  return true;
}

}  // namespace zorvex::ui
