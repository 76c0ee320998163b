#pragma once
// The Sort Settings dialog: the move range of the sort (From, To), From
// stepped by the "<" and ">" buttons, and the two sort options.

#include "gamelist/game_list.h"
#include "ui/sort_transfer.h"
#include "ui/windowing.h"

namespace zorvex::ui {

// The record from the list's settings: the range in move notation.
void FillSortTransfer(const ListState& state, SortTransfer& transfer);

// The list's settings from the record, validated: From never beyond To, a To
// beyond ply 255 resets both to "1w" and "28b"; both texts are rewritten in
// their normal form.
void ApplySortTransfer(SortTransfer& transfer, ListState& state);

// The dialog's side: fills the controls from the record, reads them back on
// OK, and steps From at once (the step stays even when the dialog is
// cancelled).
class SortDialog final : public DialogHandler {
 public:
  SortDialog(SortTransfer& transfer, ListState& state) : transfer_(transfer), state_(state) {}

  void TransferIn(DialogControls& controls) override;
  void TransferOut(const DialogControls& controls) override;
  void ButtonPressed(std::int16_t id, DialogControls& controls) override;

  // fromPly + delta, kept within 1..255, shown in the From field.
  void StepFrom(int delta, DialogControls& controls);

 private:
  SortTransfer& transfer_;
  ListState& state_;
};

// Runs the dialog; on OK applies the record and returns true (the caller then
// sorts an open list).
bool RunSortSettings(SortTransfer& transfer, ListState& state, Windowing& window);

}  // namespace zorvex::ui
