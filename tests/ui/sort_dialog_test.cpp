/*
 * Checks how the sort range typed or stepped in the dialog becomes plies in a ListState. One test
 * hands texts straight to ApplySortTransfer; the others call RunSortSettings on a fake windowing,
 * where a queued script plays the user and its return value is the button that closes the dialog.
 * Plies count half-moves from 1w: move n is ply 2n-1 for White and 2n for Black, so 28b is 56.
 */
#include "ui/sort_dialog.h"

#include <gtest/gtest.h>

#include "resources/dialog_templates.h"
#include "support/fake_windowing.h"

namespace zorvex::ui {
namespace {

namespace ids = resources::sort_dialog;

// A To before From pulls From down to it: 20w is ply 39 and 10w is 19, so both end at 19. 200b
// would be ply 400, past the limit of 255, and puts both ends back to 1w and 28b, while an
// unreadable From resets only itself. A number without a letter counts as White's move.
TEST(ApplySortTransfer, ValidatesTheRange) {
  struct Case {
    const char* from;
    const char* to;
    std::int16_t fromPly, toPly;
    const char* fromShown;
    const char* toShown;
  } cases[] = {
      {"20w", "10w", 19, 19, "10w", "10w"}, {"10w", "200b", 1, 56, "1w", "28b"},
      {"abc", "35b", 1, 70, "1w", "35b"},   {"12", "35", 23, 69, "12w", "35w"},
      {"1w", "28b", 1, 56, "1w", "28b"},    {"", "128w", 1, 255, "1w", "128w"},
  };
  for (const Case& c : cases) {
    SortTransfer transfer{c.from, c.to, 0, 1};
    ListState state;
    ApplySortTransfer(transfer, state);
    EXPECT_EQ(state.fromPly, c.fromPly) << c.from << " " << c.to;
    EXPECT_EQ(state.toPly, c.toPly) << c.from << " " << c.to;
    EXPECT_EQ(transfer.fromText, c.fromShown);
    EXPECT_EQ(transfer.toText, c.toShown);
    EXPECT_FALSE(state.sortOnOpen);
    EXPECT_TRUE(state.sortBack);
  }
}

// Presses the buttons in order, then closes the dialog with `close`.
testing::FakeWindowing::DialogScript Press(std::vector<std::int16_t> buttons, std::int16_t close,
                                           std::string from = {}, std::string to = {}) {
  // The script runs after this function has returned, so it captures its arguments by value. An
  // empty from or to leaves that field as the dialog shows it.
  return [=](const resources::DialogTemplate&, DialogHandler& handler, DialogControls& controls) {
    for (std::int16_t id : buttons) handler.ButtonPressed(id, controls);
    if (!from.empty()) controls.SetText(ids::kFrom, from);
    if (!to.empty()) controls.SetText(ids::kTo, to);
    return close;
  };
}

TEST(RunSortSettings, OpensWithTheSettingsAndAppliesThemOnOk) {
  testing::FakeWindowing window;
  SortTransfer transfer;
  ListState state;
  std::string shownFrom, shownTo;
  bool shownSortOnOpen = false;
  window.dialogScripts.push_back(
      [&](const resources::DialogTemplate& dialog, DialogHandler&, DialogControls& controls) {
        EXPECT_EQ(dialog.name, "SORT_DLG");
        shownFrom = controls.Text(ids::kFrom);
        shownTo = controls.Text(ids::kTo);
        shownSortOnOpen = controls.Checked(ids::kSortOnOpen);
        controls.SetText(ids::kFrom, "5b");
        controls.SetText(ids::kTo, "30w");
        controls.SetChecked(ids::kSortBack, true);
        return resources::kIdOk;
      });
  EXPECT_TRUE(RunSortSettings(transfer, state, window));
  EXPECT_EQ(shownFrom, "1w");
  EXPECT_EQ(shownTo, "28b");
  EXPECT_TRUE(shownSortOnOpen);
  EXPECT_EQ(state.fromPly, 10);
  EXPECT_EQ(state.toPly, 59);
  EXPECT_TRUE(state.sortBack);
  EXPECT_TRUE(state.sortOnOpen);
}

TEST(RunSortSettings, StepsStayAfterCancelButNothingElseChanges) {
  testing::FakeWindowing window;
  SortTransfer transfer;
  ListState state;
  window.dialogScripts.push_back(
      Press({ids::kStepUp, ids::kStepUp, ids::kStepUp}, resources::kIdCancel, "", "1w"));
  // Each step goes into the state at once, 1 to 4 here, and Cancel does not undo it. The 1w put in
  // To is only text until OK, so toPly stays 56.
  EXPECT_FALSE(RunSortSettings(transfer, state, window));
  EXPECT_EQ(state.fromPly, 4);
  EXPECT_EQ(state.toPly, 56);

  // "<" never goes below 1w; ">" stops at ply 255.
  window.dialogScripts.push_back(
      Press(std::vector<std::int16_t>(10, ids::kStepDown), resources::kIdCancel));
  RunSortSettings(transfer, state, window);
  EXPECT_EQ(state.fromPly, 1);
  window.dialogScripts.push_back(
      Press(std::vector<std::int16_t>(300, ids::kStepUp), resources::kIdCancel));
  RunSortSettings(transfer, state, window);
  EXPECT_EQ(state.fromPly, 255);
}

TEST(RunSortSettings, FromSteppedPastToThenCancelledStaysAboveTo) {
  testing::FakeWindowing window;
  SortTransfer transfer;
  ListState state;
  std::string shown;
  window.dialogScripts.push_back(
      [&](const resources::DialogTemplate&, DialogHandler& handler, DialogControls& controls) {
        // 58 steps from ply 1 reach 59, which is 30w. Neither a step nor Cancel holds From to To's
        // 56.
        for (int i = 0; i < 58; ++i) handler.ButtonPressed(ids::kStepUp, controls);
        shown = controls.Text(ids::kFrom);
        return resources::kIdCancel;
      });
  RunSortSettings(transfer, state, window);
  EXPECT_EQ(shown, "30w");
  EXPECT_EQ(state.fromPly, 59);
  EXPECT_EQ(state.toPly, 56);
}

}  // namespace
}  // namespace zorvex::ui
